// The course of a game: the mode, the picture cut into pieces, Start, the
// clock, the end and the restart.
#include "Puzzle.h"
#include "platform/core/Random.h"

#include <cmath>

using namespace platform;

Puzzle::Puzzle(LevelStore &store, PuzzleEvents &events)
    : m_events(events)
    , m_level(store)
{
    m_level.onUnreadable = [this](const progress::LevelRead &read) { m_events.levelUnreadable(read); };
    m_level.onNotSaved = [this](const progress::LevelWrite &write) { m_events.levelNotSaved(write); };
}

void Puzzle::setFamilyPictures(int count)
{
    m_familyPictures = count;
}

void Puzzle::open()
{
    m_level.load();
    m_piecesHome = 0;
    m_carried = 0;
}

// The mode's pictures are offered: exactly those, since a thumbnail left
// from the other mode would let a child play a picture no grown-up has cleared.
void Puzzle::chooseMode(Mode chosen)
{
    if (m_phase != Phase::ChoosingMode || (chosen == Mode::Child && !childModeOpen()))
        return;
    m_phase = Phase::ChoosingPicture;
    m_mode = chosen;
    m_offered = rules::picturesOffered(m_mode, level());
    m_familyOffered = true;
    m_taken = 0;
}

// Offered by the last mode choice: the seven up to the level, and every
// picture of the family's.
bool Puzzle::offered(int picture) const
{
    if (picture >= rules::firstFamilyPicture)
        return m_familyOffered && picture < rules::firstFamilyPicture + m_familyPictures;
    return picture >= 1 && picture <= m_offered;
}

bool Puzzle::acceptsPicture(int picture) const
{
    return m_phase == Phase::ChoosingPicture && offered(picture);
}

bool Puzzle::offersOtherThan(int picture) const
{
    const int last = rules::firstFamilyPicture + m_familyPictures - 1;
    for (int other = 1; other <= last; ++other)
        if (other != picture && acceptsPicture(other))
            return true;
    return false;
}

bool Puzzle::thumbnailShown(int picture) const
{
    return offered(picture) && picture != m_taken;
}

void Puzzle::choosePicture(int picture)
{
    if (!acceptsPicture(picture))
        return;
    m_taken = picture;
    m_chosenPicture = picture;

    const int piecesPerSide = modeRules().piecesPerSide;
    const Twips cellWidth = Twips(rules::boardSize) / piecesPerSide;
    const Twips cellHeight = Twips(rules::boardSize) / piecesPerSide;
    const std::vector<Integer> columns = rules::cellEdges(rules::boardSize, piecesPerSide);
    const std::vector<Integer> rows = rules::cellEdges(rules::boardSize, piecesPerSide);

    m_pieceCount = modeRules().pieceCount();
    for (int i = 1; i <= m_pieceCount; ++i) {
        const auto column = std::size_t((i - 1) % piecesPerSide);
        const auto row = std::size_t((i - 1) / piecesPerSide);
        Piece &piece = m_pieces[i];
        piece.cell = {Twips(columns[column]), Twips(rows[row]), cellWidth, cellHeight};
        piece.left = toInteger(columns[column] + rules::boardLeft);
        piece.top = toInteger(rows[row] + rules::boardTop);
        piece.homeLeft = toInteger(piece.left);
        piece.homeTop = toInteger(piece.top);
        piece.home = false;
        piece.fixed = false;
    }
    m_phase = Phase::LaidOut;
}

void Puzzle::start(float seed)
{
    if (m_phase != Phase::LaidOut)
        return;
    RandomSequence random(seed);
    // Two draws per piece, in order: the first for its left edge, the second for its top.
    for (int i = 1; i <= m_pieceCount; ++i) {
        const double left = std::floor(double(random.next()) * modeRules().scatterWidth) + rules::scatterLeft;
        const double top = std::floor(double(random.next()) * modeRules().scatterHeight) + rules::scatterTop;
        m_pieces[i].left = toInteger(left);
        m_pieces[i].top = toInteger(top);
        m_events.pieceMoved(i);
    }
    m_phase = Phase::Playing;
    m_clock.start(m_mode, level());
}

void Puzzle::tick()
{
    if (m_phase != Phase::Playing)
        return;
    const Clock::Tick now = m_clock.tick(m_mode, level());
    m_clockDisplay = {ClockDisplay::Kind::Seconds, now.shown};
    if (now.timeUp)
        m_events.timeUp();
    if (now.gameEnds)
        endGame();
}

// No piece moves any more, the clock stops and only a restart leads on.
void Puzzle::endGame()
{
    for (int i = 1; i <= m_pieceCount; ++i)
        m_pieces[i].fixed = true;
    m_carried = 0;
    m_phase = Phase::Ended;
    m_level.saveIfUnsaved(false); // the player was told when it failed
}

bool Puzzle::restart()
{
    if (m_phase != Phase::Ended)
        return false;
    m_pieceCount = 0;
    m_level.load();
    m_phase = Phase::ChoosingMode;
    m_result = {};
    m_clockDisplay = {ClockDisplay::Kind::Blank, 0};
    m_piecesHome = 0;
    m_carried = 0;
    return true;
}

// The level was saved when it rose; only a save that failed then is tried again.
void Puzzle::leave()
{
    m_level.saveIfUnsaved(true); // the last chance: say so if it fails again
}

void Puzzle::setReach(Twips right, Twips bottom)
{
    m_reachRight = right;
    m_reachBottom = bottom;
}
