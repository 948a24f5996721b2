// What the player does, in the order a game goes, handed to the puzzle;
// after each, the window shows what the puzzle says.
#include "GameWindow.h"
#include "ChildPuzzleWindow.h"
#include "GrownUpsGate.h"
#include "GrownUpsWindow.h"
#include "platform/SteadyClock.h"
#include "platform/core/Random.h"
#include "platform/core/RuntimeError.h"

using namespace platform;

GameWindow::GameWindow(const progress::GameFiles &files, Zoom zoom, LevelStore *store)
    : GameWindowDesign(zoom)
    , m_files(files)
    , m_play(std::make_shared<Play>(m_files, store, static_cast<PuzzleEvents &>(*this), static_cast<PictureShelf *>(this)))
    , m_puzzle(m_play->puzzle)
    , m_album(m_files.familyPicturesFolder(), album::HeifReader(m_files.pluginsFolder()))
{
    seedForStart = [] { return secondsSinceMidnight(); };
    seedForShapes = [] { return secondsSinceMidnight(); };
    seedForGrownUpQuestion = [] { return secondsSinceMidnight(); };
    wire();
}

void GameWindow::wire()
{
    setAcceptsFiles(true);
    adultButton.onClick = [this] { chooseAdultMode(); };
    childButton.onClick = [this] { chooseChildMode(); };
    startButton.onClick = [this] { start(seedForStart()); };
    restartButton.onClick = [this] { restart(); };
    quitButton.onClick = [this] { quit(); };
    clockTimer.onTick = [this] { tick(); };
    m_soundSwitch.follow(soundButton);
    thumbnails.setWiring([this](Image &thumbnail, Integer picture) {
        thumbnail.onClick = [this, picture] { choosePicture(picture); };
    });
    familyThumbnails.setWiring([this](Image &thumbnail, Integer slot) {
        thumbnail.onClick = [this, slot] { choosePicture(m_puzzle.onThumbnail(slot)); };
    });
    pageButton.onClick = [this] { turnPage(); };
    grownUpsButton.onHeld = [this] { askForGrownUp(seedForGrownUpQuestion()); };
    // After a wrong answer the button says how long it waits, and does not fill.
    grownUpsButton.refusal = [this] {
        const int minutes = m_grownUpLockout.minutesLeft(steadyMilliseconds());
        return minutes > 0 ? GrownUpsGate::waitText(minutes) : QString();
    };
    pieces.setWiring([this](PictureBox &box, Integer piece) {
        box.onPress = [this, piece](Twips x, Twips y) { pickUp(piece, x, y); };
        box.onMove = [this, piece](Twips x, Twips y) { carry(piece, x, y); };
        box.onRelease = [this, piece](Twips, Twips) { drop(piece); };
        box.onKey = [this, piece](Key key) { return pieceKey(piece, key); };
        box.onFocus = [this, piece] { pieceFocused(piece); };
    });
}

void GameWindow::onLoad()
{
    arrangeControls();
    m_puzzle.setPlayArea(buttonColumnLeft(), height());
    if (m_goingOn) {
        goOn();
        return;
    }
    m_soundSwitch.restore();
    m_puzzle.open();
    showGuide();
    refreshFamilyPictures();
    // A child's puzzle left half done is there again, in play.
    m_puzzle.resumeHalfDone();
    showControls();
}

void GameWindow::setChildPuzzleForThisRun(std::optional<int> grid, std::optional<PieceShape> shape)
{
    m_puzzle.setChildPuzzleForThisRun(grid, shape);
}

// The controls go after the puzzle: a piece that takes the focus on the
// way out tells nobody.
GameWindow::~GameWindow()
{
    for (const Integer i : pieces.indexes())
        pieces[i].onFocus = nullptr;
}

void GameWindow::chooseAdultMode()
{
    m_puzzle.chooseMode(Mode::Adult);
    showControls();
}

void GameWindow::chooseChildMode()
{
    m_puzzle.chooseMode(Mode::Child);
    showControls();
}

void GameWindow::choosePicture(const PictureId &picture)
{
    m_puzzle.choosePicture(picture, seedForShapes());
    showControls();
}

// Read once, and fitted to the board: the same picture feeds the pieces
// and the preview.
bool GameWindow::fetch(const PictureId &picture)
{
    m_fetched = Picture();
    try {
        m_fetched = loadPicture(picturePath(picture)).scaledToTwips(rules::boardSize, rules::boardSize, zoom());
    } catch (const RuntimeError &) {
    }
    return !m_fetched.isNull();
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

void GameWindow::tick()
{
    m_puzzle.tick();
    showControls();
}

void GameWindow::askForGrownUp(float seed)
{
    if (!m_gate) {
        m_gate = std::make_unique<GrownUpsGate>(zoom(), m_grownUpLockout, [this] { openGrownUpsCorner(); });
        // The game waits while a grown-up is asked the way in, its clock too.
        m_gate->onLoaded = [this] { m_puzzle.pause(); };
        m_gate->onUnloaded = [this] { m_puzzle.resume(); };
    }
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
