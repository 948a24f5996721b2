// The family's own pictures in the game window: added by dropping photos on
// the game, by naming them on the command line, or in the grown-ups' corner.
#include "GameWindow.h"
#include "ChildPuzzleWindow.h"
#include "GrownUpsWindow.h"

using namespace platform;

// The album as it is on disk now: the puzzle offers what it holds.
void GameWindow::refreshFamilyPictures()
{
    m_puzzle.setFamilyPictures(m_album.pictures());
    showControls();
}

void GameWindow::onFilesDropped(const QStringList &paths)
{
    addFamilyPhotos(paths);
}

// Made once, a window of the game's: above it and its panel, with no task
// bar entry of its own.
GrownUpsWindow &GameWindow::grownUps()
{
    if (!m_grownUps) {
        m_grownUps = std::make_unique<GrownUpsWindow>(
            zoom(), m_album, [this] { refreshFamilyPictures(); }, m_soundSwitch);
        m_grownUps->setOwner(*this);
        // The game waits while a grown-up is in the corner, its clock too;
        // a half-done puzzle that could not be kept is said there, never
        // in a box over the child's play.
        m_grownUps->onLoaded = [this] {
            m_puzzle.pause();
            m_grownUps->sayHalfDoneNotKept(m_puzzle.takeHalfDoneNotKept());
        };
        m_grownUps->onUnloaded = [this] { m_puzzle.resume(); };
        m_grownUps->onChildPuzzle = [this] { openChildPuzzleSettings(); };
        m_grownUps->onPictureRemoved = [this](const QString &id) { m_puzzle.familyPictureRemoved(id); };
    }
    return *m_grownUps;
}

void GameWindow::openGrownUpsCorner()
{
    GrownUpsWindow &corner = grownUps();
    if (!corner.isLoaded())
        corner.refresh();
    corner.show();
}

// The corner opens for the photos once no message or dialog is open (one
// at the game's start, say): it never hides a box.
void GameWindow::addFamilyPhotos(const QStringList &paths)
{
    if (paths.isEmpty())
        return;
    grownUps().addPhotos(paths);
}

// Over the corner, which stays open under it.
void GameWindow::openChildPuzzleSettings()
{
    if (!m_childPuzzleWindow) {
        m_childPuzzleWindow = std::make_unique<ChildPuzzleWindow>(zoom(), m_puzzle, [this] { showChildPuzzleChoice(); });
        m_childPuzzleWindow->setOwner(grownUps());
    }
    m_childPuzzleWindow->show();
}

// What the board shows of the grown-up's choice: the guide.
void GameWindow::showChildPuzzleChoice()
{
    showGuide();
}
