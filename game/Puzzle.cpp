// The course of a game: the mode, the picture cut into pieces, Start, the
// clock, the pause and the restart.
#include "Puzzle.h"
#include "ChildPuzzleRules.h"
#include "platform/core/Random.h"

#include <cmath>

using namespace platform;

Puzzle::Puzzle(LevelStore &store, PuzzleEvents &events, PictureShelf *shelf, ChildPuzzleStore *childPuzzles)
    : m_events(&events)
    , m_shelf(shelf)
    , m_childPuzzles(childPuzzles)
    , m_level(store)
{
    m_level.onUnreadable = [this](const progress::LevelRead &read) {
        tell([read](PuzzleEvents &events) { events.levelUnreadable(read); });
    };
    m_level.onNotSaved = [this](const progress::LevelWrite &write) {
        tell([write](PuzzleEvents &events) { events.levelNotSaved(write); });
    };
}

Puzzle::Call::Call(Puzzle &puzzle)
    : m_puzzle(puzzle)
{
    ++m_puzzle.m_calls;
}

// The outermost call tells what happened, in order; what a listener makes
// happen meanwhile is told after it.
Puzzle::Call::~Call()
{
    if (m_puzzle.m_calls > 1) {
        --m_puzzle.m_calls;
        return;
    }
    for (std::size_t k = 0; k < m_puzzle.m_toTell.size(); ++k) {
        const auto event = m_puzzle.m_toTell[k]; // a listener may add more
        event(*m_puzzle.m_events);
    }
    m_puzzle.m_toTell.clear();
    --m_puzzle.m_calls;
}

void Puzzle::tell(std::function<void(PuzzleEvents &)> event)
{
    m_toTell.push_back(std::move(event));
}

void Puzzle::setPhase(Phase phase)
{
    if (m_phase == phase)
        return;
    m_phase = phase;
    tell([phase](PuzzleEvents &events) { events.phaseChanged(phase); });
}

void Puzzle::open()
{
    const Call call(*this);
    m_level.load();
    m_childChoice = m_childPuzzles ? m_childPuzzles->choice(rules::childPuzzle::sizes)
                                   : progress::ChildPuzzleChoice{rules::childPuzzle::usualGrid};
    if (!rules::childPuzzle::knownGrid(m_childChoice.grid))
        m_childChoice.grid = rules::childPuzzle::usualGrid;
    m_growth = GrowingPuzzle(m_childChoice.growth);
    m_childChoice.growth = m_growth.state();
    m_piecesHome = 0;
    m_carried = 0;
}

bool Puzzle::canChooseMode(Mode mode) const
{
    return m_phase == Phase::ChoosingMode && (mode == Mode::Adult || childModeOpen());
}

// The mode's pictures are offered: exactly those, since a thumbnail left
// from the other mode would let a child play a picture no grown-up has cleared.
void Puzzle::chooseMode(Mode chosen)
{
    const Call call(*this);
    if (!canChooseMode(chosen) || paused())
        return;
    m_mode = chosen;
    m_offered = rules::picturesOffered(m_mode, level());
    m_familyOffered = true;
    m_taken = {};
    m_page = pagesOnOffer().front();
    setPhase(Phase::ChoosingPicture);
}

void Puzzle::choosePicture(const PictureId &picture, float shapeSeed)
{
    const Call call(*this);
    if (!acceptsPicture(picture) || paused())
        return;
    // A picture that cannot be read is no reason to stop the game: another
    // one can be chosen.
    if (m_shelf && !m_shelf->fetch(picture)) {
        tell([picture](PuzzleEvents &events) { events.pictureUnreadable(picture); });
        return;
    }
    m_taken = picture;
    m_chosenPicture = picture;
    if (m_mode == Mode::Child && m_childPuzzles) {
        const progress::HalfDoneRead kept = m_childPuzzles->halfDone(picture, playable());
        if (kept.outcome == progress::HalfDoneRead::Outcome::Read) {
            resume(picture, kept.puzzle);
            return;
        }
    }
    if (m_mode == Mode::Adult)
        cut(rules::adult.piecesPerSide, PieceShape::Square, shapeSeed);
    else
        cut(childGrid(), childShape(), shapeSeed);
    tell([picture](PuzzleEvents &events) { events.pictureCut(picture); });
    setPhase(Phase::LaidOut);
}

// The picture's cells, each piece on its own, unfixed: pieces are numbered
// row by row from the top left.
void Puzzle::cut(int grid, PieceShape shape, float shapeSeed)
{
    m_grid = grid;
    m_shapeSeed = shapeSeed;
    m_outlines = PieceOutlines(grid, rules::boardSize, shape, shapeSeed);
    const Twips cellWidth = Twips(rules::boardSize) / grid;
    const Twips cellHeight = Twips(rules::boardSize) / grid;
    const std::vector<Integer> columns = rules::cellEdges(rules::boardSize, grid);
    const std::vector<Integer> rows = rules::cellEdges(rules::boardSize, grid);

    m_pieceCount = grid * grid;
    m_piecesHome = 0;
    m_stackings = 0;
    for (int i = 1; i <= m_pieceCount; ++i) {
        const auto column = std::size_t((i - 1) % grid);
        const auto row = std::size_t((i - 1) / grid);
        Piece &piece = m_pieces[i];
        piece.row = int(row);
        piece.column = int(column);
        piece.cell = {Twips(columns[column]), Twips(rows[row]), cellWidth, cellHeight};
        piece.left = toInteger(columns[column] + rules::boardLeft);
        piece.top = toInteger(rows[row] + rules::boardTop);
        piece.homeLeft = toInteger(piece.left);
        piece.homeTop = toInteger(piece.top);
        piece.home = false;
        piece.fixed = false;
        piece.stacked = 0;
    }
}

ModeRules Puzzle::modeRules() const
{
    return m_mode == Mode::Adult ? rules::adult : rules::childPuzzle::of(m_grid);
}

void Puzzle::start(float seed)
{
    const Call call(*this);
    if (!canStart() || paused())
        return;
    RandomSequence random(seed);
    // Two draws per piece, in order: the first for its left edge, the second for its top.
    for (int i = 1; i <= m_pieceCount; ++i) {
        const double left = std::floor(double(random.next()) * modeRules().scatterWidth) + rules::scatterLeft;
        const double top = std::floor(double(random.next()) * modeRules().scatterHeight) + rules::scatterTop;
        m_pieces[i].left = toInteger(left);
        m_pieces[i].top = toInteger(top);
        tell([i](PuzzleEvents &events) { events.pieceMoved(i); });
    }
    m_clock.start(m_mode, level());
    setPhase(Phase::Playing);
}

void Puzzle::tick()
{
    const Call call(*this);
    if (m_phase != Phase::Playing || paused())
        return;
    const Clock::Tick now = m_clock.tick(m_mode, level());
    m_clockDisplay = {ClockDisplay::Kind::Seconds, now.shown};
    if (now.timeUp)
        tell([](PuzzleEvents &events) { events.timeUp(); });
    if (now.gameEnds) {
        // The clock's stop is no finish: a child's puzzle stays kept as it
        // lies, to come back with its clock held below the stop.
        keepHalfDone();
        endGame(false);
    }
}

bool Puzzle::canRestart() const
{
    return m_phase == Phase::Ended || (m_mode == Mode::Child && m_phase == Phase::Playing);
}

bool Puzzle::restart()
{
    const Call call(*this);
    if (!canRestart() || paused())
        return false;
    if (m_phase == Phase::Playing) {
        backToChildPictures();
        return true;
    }
    m_pieceCount = 0;
    m_level.load();
    m_result = {};
    m_clockDisplay = {ClockDisplay::Kind::Blank, 0};
    m_piecesHome = 0;
    m_carried = 0;
    setPhase(Phase::ChoosingMode);
    return true;
}

// The level was saved when it rose; only a save that failed then is tried
// again. A child's puzzle in play is kept as the one to come back first.
void Puzzle::leave()
{
    const Call call(*this);
    keepHalfDone();
    if (m_childPuzzles)
        m_childPuzzles->finishKeeping();
    m_level.saveIfUnsaved(true); // the last chance: say so if it fails again
}

// A piece carried when the wait begins stays in hand; the player goes on
// with it afterwards.
void Puzzle::pause()
{
    ++m_pauses;
}

void Puzzle::resume()
{
    if (m_pauses > 0)
        --m_pauses;
}

void Puzzle::setPlayArea(Twips width, Twips height)
{
    const Call call(*this);
    m_playWidth = width;
    m_playHeight = height;
    bool moved = false;
    for (int i = 1; i <= m_pieceCount; ++i) {
        Piece &piece = m_pieces[i];
        if (piece.home || i == m_carried)
            continue;
        const Twips left = piece.left, top = piece.top;
        keepWithinReach(piece);
        if (piece.left != left || piece.top != top) {
            moved = true;
            tell([i](PuzzleEvents &events) { events.pieceMoved(i); });
        }
    }
    if (moved)
        keepHalfDone();
}

void Puzzle::tellTo(PuzzleEvents &events, PictureShelf *shelf)
{
    m_events = &events;
    m_shelf = shelf;
}
