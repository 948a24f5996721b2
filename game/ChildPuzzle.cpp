// The child's puzzle: its size and shape as a grown-up set them (or as the
// command line asks for this run), the puzzle that grows by itself, and
// the puzzle left half done that waits for the child.
#include "Puzzle.h"
#include "ChildPuzzleRules.h"

#include <algorithm>

using namespace platform;

void Puzzle::setChildPuzzleChoice(const progress::ChildPuzzleChoice &choice)
{
    const Call call(*this);
    const bool largestChanged = choice.growth.largest != m_childChoice.growth.largest;
    m_childChoice = choice;
    if (!rules::childPuzzle::knownGrid(m_childChoice.grid))
        m_childChoice.grid = rules::childPuzzle::usualGrid;
    m_growth = GrowingPuzzle(choice.growth);
    if (largestChanged && rules::childPuzzle::knownGrid(choice.growth.largest))
        m_growth.setLargest(choice.growth.largest);
    keepChoice();
}

void Puzzle::setChildPuzzleGrowthBack()
{
    const Call call(*this);
    m_growth.setBack();
    keepChoice();
}

void Puzzle::setChildPuzzleForThisRun(std::optional<int> grid, std::optional<PieceShape> shape)
{
    m_gridThisRun = grid && rules::childPuzzle::knownGrid(*grid) ? grid : std::nullopt;
    m_shapeThisRun = shape;
}

int Puzzle::childGrid() const
{
    if (m_gridThisRun)
        return *m_gridThisRun;
    return m_childChoice.grows ? m_growth.grid() : m_childChoice.grid;
}

PieceShape Puzzle::childShape() const
{
    return m_shapeThisRun ? *m_shapeThisRun : m_childChoice.shape;
}

void Puzzle::keepChoice()
{
    m_childChoice.growth = m_growth.state();
    m_choiceKept = !m_childPuzzles || m_childPuzzles->keepChoice(m_childChoice);
}

QString Puzzle::takeHalfDoneNotKept()
{
    return m_childPuzzles ? m_childPuzzles->takeHalfDoneNotKept() : QString();
}

// What a kept puzzle may hold: a size the game plays, one of the seven or
// a picture the family still has.
progress::PlayablePuzzles Puzzle::playable() const
{
    return {rules::childPuzzle::sizes, [this](const PictureId &picture) {
                if (picture.family.isEmpty())
                    return picture.builtIn >= 1 && picture.builtIn <= rules::pictureCount;
                return m_familyIds.contains(picture.family);
            }};
}

bool Puzzle::resumeHalfDone()
{
    const Call call(*this);
    if (!m_childPuzzles || m_phase != Phase::ChoosingMode || paused())
        return false;
    const progress::HalfDoneRead kept = m_childPuzzles->latestHalfDone(playable());
    if (kept.outcome != progress::HalfDoneRead::Outcome::Read)
        return false;
    const PictureId picture = kept.puzzle.picture;
    // The child's pictures, as "こども" offers them, with this one taken;
    // a picture no longer on offer, or unreadable, leaves the game as it opened.
    const Mode mode = m_mode;
    const int page = m_page;
    m_mode = Mode::Child;
    m_offered = rules::picturesOffered(m_mode, level());
    m_familyOffered = true;
    m_page = pagesOnOffer().front();
    if (!offered(picture) || (m_shelf && !m_shelf->fetch(picture))) {
        m_mode = mode;
        m_offered = 0;
        m_familyOffered = false;
        m_page = page;
        return false;
    }
    m_taken = picture;
    m_chosenPicture = picture;
    resume(picture, kept.puzzle);
    return true;
}

// The kept puzzle as it lay: the pieces home fixed, each loose one where
// it was let go, in play with the child's clock where it stood.
void Puzzle::resume(const PictureId &picture, const progress::HalfDonePuzzle &kept)
{
    cut(kept.grid, kept.shape, kept.seed);
    tell([picture](PuzzleEvents &events) { events.pictureCut(picture); });
    for (const progress::PlacedPiece &placed : kept.pieces) {
        if (!isPiece(placed.number))
            continue;
        Piece &piece = m_pieces[placed.number];
        if (placed.home) {
            piece.home = true;
            piece.fixed = true;
            ++m_piecesHome;
        } else {
            piece.left = Twips(placed.left);
            piece.top = Twips(placed.top);
            piece.stacked = ++m_stackings; // kept from the one beneath up
            // One kept off the table (a larger screen then, a file edited)
            // comes back where the throw lays pieces, as near as it can,
            // not in the table's corner under the sound switch.
            const Twips left = piece.left, top = piece.top;
            keepWithinReach(piece);
            if (piece.left != left || piece.top != top) {
                const ModeRules thrown = modeRules();
                piece.left = std::clamp(left, Twips(rules::scatterLeft), Twips(rules::scatterLeft + thrown.scatterWidth - 1));
                piece.top = std::clamp(top, Twips(rules::scatterTop), Twips(rules::scatterTop + thrown.scatterHeight - 1));
                keepWithinReach(piece);
            }
        }
        const int number = placed.number;
        tell([number, home = placed.home](PuzzleEvents &events) {
            events.pieceMoved(number);
            if (home)
                events.pieceSettled(number);
        });
    }
    m_clock.start(m_mode, level());
    m_clock.resumeChild(platform::Integer(kept.clock));
    setPhase(Phase::Playing);
    keepHalfDone();
}

// After each drop and snap of the child's game, as it comes back and as
// the child leaves it: the puzzle as it lies now, the last one played
// written last.
void Puzzle::keepHalfDone()
{
    if (!m_childPuzzles || m_mode != Mode::Child || m_phase != Phase::Playing)
        return;
    // A family picture removed while its puzzle is played is kept no more.
    if (m_chosenPicture.isFamily() && !m_familyIds.contains(m_chosenPicture.family))
        return;
    progress::HalfDonePuzzle kept;
    kept.picture = m_chosenPicture;
    kept.grid = m_grid;
    kept.shape = m_outlines.shape();
    kept.seed = m_shapeSeed;
    kept.clock = m_clock.nextValue();
    for (int i = 1; i <= m_pieceCount; ++i)
        if (m_pieces[i].home)
            kept.pieces.push_back({i, true, 0, 0});
    // The loose ones from the one beneath up, so the pile comes back as it
    // lay; a piece in hand, not yet let go, where it was taken from.
    std::vector<int> loose;
    for (int i = 1; i <= m_pieceCount; ++i)
        if (!m_pieces[i].home && m_pieces[i].stacked == 0)
            loose.push_back(i);
    for (const int i : looseFromBeneath())
        loose.push_back(i);
    for (const int i : loose)
        if (i == m_carried)
            kept.pieces.push_back({i, false, m_takenFromLeft, m_takenFromTop});
        else
            kept.pieces.push_back({i, false, m_pieces[i].left, m_pieces[i].top});
    m_childPuzzles->keepHalfDone(kept);
}

// A child who chose the wrong picture is not stuck with it: the puzzle
// waits as it lies and every picture of the child's game is offered again.
void Puzzle::backToChildPictures()
{
    keepHalfDone();
    m_pieceCount = 0;
    m_piecesHome = 0;
    m_carried = 0;
    m_result = {};
    m_clockDisplay = {ClockDisplay::Kind::Blank, 0};
    m_taken = {};
    setPhase(Phase::ChoosingPicture);
}
