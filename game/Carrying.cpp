// Carrying pieces: once the game has started, a free piece follows the
// pointer (or steps from cell to cell by keys) and snaps home when it is
// let go close enough to its own cell.
#include "Puzzle.h"

#include <algorithm>
#include <cmath>

using namespace platform;

bool Puzzle::isLoose(int piece) const
{
    return m_phase == Phase::Playing && isPiece(piece) && !m_pieces[piece].fixed;
}

void Puzzle::takeUp(int piece, Twips x, Twips y)
{
    const Call call(*this);
    // Before Start the pieces lie as the picture: a click must not "solve" it.
    if (!isLoose(piece) || paused())
        return;
    m_carried = piece;
    m_pieces[piece].stacked = ++m_stackings;
    m_grabX = x;
    m_grabY = y;
    m_takenFromLeft = m_pieces[piece].left;
    m_takenFromTop = m_pieces[piece].top;
    tell([piece](PuzzleEvents &events) { events.pieceTakenUp(piece); });
}

void Puzzle::bringAbove(int piece)
{
    if (isLoose(piece))
        m_pieces[piece].stacked = ++m_stackings;
}

std::vector<int> Puzzle::looseFromBeneath() const
{
    std::vector<int> loose;
    for (int i = 1; i <= m_pieceCount; ++i)
        if (!m_pieces[i].home && m_pieces[i].stacked > 0)
            loose.push_back(i);
    std::sort(loose.begin(), loose.end(), [this](int a, int b) { return m_pieces[a].stacked < m_pieces[b].stacked; });
    return loose;
}

void Puzzle::carry(int piece, Twips x, Twips y)
{
    const Call call(*this);
    if (m_carried == 0 || !isPiece(piece) || paused())
        return;
    // The point taken hold of stays under the pointer.
    Piece &moved = m_pieces[piece];
    moved.left = (x - m_grabX) + moved.left;
    moved.top = (y - m_grabY) + moved.top;
    tell([piece](PuzzleEvents &events) { events.pieceMoved(piece); });
}

void Puzzle::drop(int piece)
{
    const Call call(*this);
    if (!isPiece(piece) || paused())
        return;
    Piece &dropped = m_pieces[piece];
    if (m_carried != 0 && !dropped.fixed) {
        const Twips tolerance = modeRules().snapTolerance;
        // Snap when both distances are under the tolerance.
        if (std::fabs(dropped.left - Twips(dropped.homeLeft)) < tolerance
            && std::fabs(dropped.top - Twips(dropped.homeTop)) < tolerance) {
            dropped.left = dropped.homeLeft;
            dropped.top = dropped.homeTop;
            dropped.home = true;
            dropped.fixed = true;
            ++m_piecesHome;
            tell([piece](PuzzleEvents &events) {
                events.pieceMoved(piece);
                events.pieceSnapped(piece);
            });
        } else {
            keepWithinReach(dropped);
            tell([piece](PuzzleEvents &events) { events.pieceMoved(piece); });
        }
        m_carried = 0;
        keepHalfDone();
    }
    checkCompletion();
}

void Puzzle::takeUpOverCell(int piece)
{
    const Call call(*this);
    takeUp(piece, 0, 0);
    if (!isPiece(piece) || m_carried != piece)
        return;
    // Over the cell that holds its middle, else the first cell.
    Piece &taken = m_pieces[piece];
    const int side = modeRules().piecesPerSide;
    const Twips cell = Twips(rules::boardSize) / side;
    const int column = int(std::floor((taken.left + taken.cell.width / 2 - rules::boardLeft) / cell));
    const int row = int(std::floor((taken.top + taken.cell.height / 2 - rules::boardTop) / cell));
    if (column >= 0 && column < side && row >= 0 && row < side)
        setOverCell(taken, column, row);
    else
        setOverCell(taken, 0, 0);
    tell([piece](PuzzleEvents &events) { events.pieceMoved(piece); });
}

void Puzzle::stepCarried(Step step)
{
    const Call call(*this);
    if (m_carried == 0 || paused())
        return;
    const int side = modeRules().piecesPerSide;
    int column = m_column, row = m_row;
    switch (step) {
    case Step::Left: column = std::max(column - 1, 0); break;
    case Step::Right: column = std::min(column + 1, side); break;
    case Step::Up: row = std::max(row - 1, 0); break;
    case Step::Down: row = std::min(row + 1, side); break;
    case Step::Next:
    case Step::Previous: {
        // Row by row over the board's cells, round again at the end.
        const int cells = side * side;
        const bool onBoard = column < side && row < side;
        int index = onBoard ? row * side + column : (step == Step::Next ? -1 : cells);
        index = (index + (step == Step::Next ? 1 : cells - 1)) % cells;
        column = index % side;
        row = index / side;
        break;
    }
    }
    setOverCell(m_pieces[m_carried], column, row);
    tell([piece = m_carried](PuzzleEvents &events) { events.pieceMoved(piece); });
}

void Puzzle::putBack()
{
    const Call call(*this);
    if (m_carried == 0 || paused())
        return;
    const int piece = m_carried;
    m_pieces[piece].left = m_takenFromLeft;
    m_pieces[piece].top = m_takenFromTop;
    m_carried = 0;
    tell([piece](PuzzleEvents &events) { events.pieceMoved(piece); });
}

int Puzzle::loosePieceAfter(int from, bool forward) const
{
    const int count = m_pieceCount;
    for (int step = 1; step <= count; ++step) {
        const int i = (from - 1 + (forward ? step : count - step) + count) % count + 1;
        if (isLoose(i))
            return i;
    }
    return 0;
}

// The piece's top left corner on the cell's, as it lies there when home;
// beside the board past its last column or row, and always within reach.
void Puzzle::setOverCell(Piece &piece, int column, int row)
{
    const int side = modeRules().piecesPerSide;
    const std::vector<Integer> edges = rules::cellEdges(rules::boardSize, side);
    const auto offset = [&](int k) {
        return k < side ? Twips(edges[std::size_t(k)]) : Twips(rules::boardSize + rules::besideBoardGap);
    };
    m_column = column;
    m_row = row;
    piece.left = toInteger(rules::boardLeft + offset(column));
    piece.top = toInteger(rules::boardTop + offset(row));
    keepWithinReach(piece);
}

// A piece let go over the title bar, past the window's edge or on the
// button column would be lost, or hide a button: it comes back to the
// nearest place on the board's side of the window.
void Puzzle::keepWithinReach(Piece &piece)
{
    const Twips right = std::max<Twips>(0, m_playWidth - piece.cell.width);
    const Twips bottom = std::max<Twips>(0, m_playHeight - piece.cell.height);
    piece.left = std::clamp(piece.left, Twips(0), right);
    piece.top = std::clamp(piece.top, Twips(0), bottom);
}

