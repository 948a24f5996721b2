// The family's own pictures in the game window: added by dropping photos on
// the game, by naming them on the command line, or in the grown-ups' corner.
#include "GameWindow.h"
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

void GameWindow::openGrownUpsCorner()
{
    if (!m_grownUps) {
        m_grownUps = std::make_unique<GrownUpsWindow>(
            m_album, [this] { refreshFamilyPictures(); }, m_soundSwitch);
        m_grownUps->onUnloaded = [this] { m_puzzle.resume(); };
    }
    // The game waits while a grown-up is in the corner, its clock too.
    if (!m_grownUps->isLoaded())
        m_puzzle.pause();
    m_grownUps->refresh();
    m_grownUps->show();
}

void GameWindow::addFamilyPhotos(const QStringList &paths)
{
    if (paths.isEmpty())
        return;
    openGrownUpsCorner();
    m_grownUps->addPhotos(paths);
}
