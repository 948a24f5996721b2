// What the player does, in the order a game goes, handed to the puzzle;
// after each, the window shows what the puzzle says.
#include "GameWindow.h"
#include "GrownUpsGate.h"
#include "GrownUpsWindow.h"
#include "progress/ProgressLocation.h"
#include "platform/core/Random.h"
#include "platform/core/RuntimeError.h"

using namespace platform;

GameWindow::GameWindow(LevelStore *store)
    : m_puzzle(store ? *store : m_progressFile, *this)
    , m_album(progress::familyPicturesFolder())
{
    setAcceptsFiles(true);
    seedForStart = [] { return secondsSinceMidnight(); };
    seedForGrownUpQuestion = [] { return secondsSinceMidnight(); };
    adultButton.onClick = [this] { chooseAdultMode(); };
    childButton.onClick = [this] { chooseChildMode(); };
    startButton.onClick = [this] { start(seedForStart()); };
    restartButton.onClick = [this] { restart(); };
    quitButton.onClick = [this] { quit(); };
    clockTimer.onTick = [this] { tick(); };
    soundButton.onToggle = [this] { toggleSound(); };
    thumbnails.setWiring([this](Image &thumbnail, Integer picture) {
        thumbnail.onClick = [this, picture] { choosePicture(picture); };
    });
    familyThumbnails.setWiring([this](Image &thumbnail, Integer slot) {
        thumbnail.onClick = [this, slot] {
            choosePicture(rules::firstFamilyPicture + (m_page - 1) * rules::pictureCount + slot - 1);
        };
    });
    pageButton.onClick = [this] { turnPage(); };
    grownUpsButton.onHeld = [this] { askForGrownUp(seedForGrownUpQuestion()); };
    pieces.setWiring([this](PictureBox &box, Integer piece) {
        box.onPress = [this, piece](Twips x, Twips y) { pickUp(piece, x, y); };
        box.onMove = [this, piece](Twips x, Twips y) { carry(piece, x, y); };
        box.onRelease = [this, piece](Twips, Twips) { drop(piece); };
        box.onKey = [this, piece](Key key) { return pieceKey(piece, key); };
    });
}

void GameWindow::onLoad()
{
    arrangeControls();
    m_puzzle.setReach(buttonColumnLeft(), height());
    restoreSoundChoice();
    m_puzzle.open();
    refreshFamilyPictures();
}

GameWindow::~GameWindow() = default;

void GameWindow::chooseAdultMode()
{
    m_puzzle.chooseMode(Mode::Adult);
    m_page = pagesOnOffer().front();
    showControls();
}

void GameWindow::chooseChildMode()
{
    m_puzzle.chooseMode(Mode::Child);
    m_page = pagesOnOffer().front();
    showControls();
}

void GameWindow::choosePicture(int picture)
{
    if (!m_puzzle.acceptsPicture(picture))
        return;
    // Read once, and fitted to the board: the same picture feeds the
    // pieces and the preview.
    Picture chosen;
    try {
        chosen = loadPicture(picturePath(picture)).scaledToTwips(rules::boardSize, rules::boardSize);
    } catch (const RuntimeError &) {
    }
    if (chosen.isNull()) {
        // A picture that cannot be read is no reason to stop the game:
        // say so, and let another one be chosen.
        reportUnreadablePicture(picture);
        return;
    }
    m_puzzle.choosePicture(picture);
    showChosenPicture(chosen);
    showControls();
}

void GameWindow::start(float seed)
{
    m_puzzle.start(seed);
    showControls();
}

void GameWindow::pickUp(int piece, Twips x, Twips y)
{
    m_puzzle.takeUp(piece, x, y);
}

void GameWindow::carry(int piece, Twips x, Twips y)
{
    m_puzzle.carry(piece, x, y);
}

void GameWindow::drop(int piece)
{
    m_puzzle.drop(piece);
    showControls();
}

bool GameWindow::pieceKey(int piece, Key key)
{
    const bool held = m_puzzle.carried() == piece;
    switch (key) {
    case Key::Activate:
        if (held) {
            drop(piece);
            // Home now: on to the next loose piece, or to what leads on.
            if (m_puzzle.piece(piece).fixed)
                focusLoosePiece(piece, true);
        } else if (m_puzzle.carried() == 0) {
            m_puzzle.takeUpOverCell(piece);
        }
        return true;
    case Key::Cancel:
        if (!held)
            return false;
        m_puzzle.putBack();
        return true;
    case Key::Next:
    case Key::Previous:
        if (!held)
            return false; // Tab walks on as everywhere
        m_puzzle.stepCarried(key == Key::Next ? Step::Next : Step::Previous);
        return true;
    case Key::Left:
    case Key::Right:
    case Key::Up:
    case Key::Down:
        if (held) {
            const Step step = key == Key::Left ? Step::Left : key == Key::Right ? Step::Right
                            : key == Key::Up   ? Step::Up   : Step::Down;
            m_puzzle.stepCarried(step);
        } else if (m_puzzle.carried() == 0) {
            focusLoosePiece(piece, key == Key::Right || key == Key::Down);
        }
        return true;
    }
    return false;
}

void GameWindow::tick()
{
    // The game waits while a grown-up is in the corner or asked the way
    // in, its clock too.
    if ((m_grownUps && m_grownUps->isLoaded()) || (m_gate && m_gate->isLoaded()))
        return;
    m_puzzle.tick();
    showControls();
}

void GameWindow::askForGrownUp(float seed)
{
    if (!m_gate)
        m_gate = std::make_unique<GrownUpsGate>([this] { openGrownUpsCorner(); });
    m_gate->ask(seed);
}

void GameWindow::restart()
{
    if (!m_puzzle.restart())
        return;
    removePieces();
    celebration.stop();
    clearDrawing();
    showControls();
}

void GameWindow::quit()
{
    m_puzzle.leave();
    unload();
}

// The close box leaves as "おわり" does.
void GameWindow::onClose()
{
    quit();
}
