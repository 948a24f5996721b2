/*
 * Holds the growing child's puzzle as a progress::Growth: the size now, its row of finished
 * puzzles and the largest size allowed. A kept state is corrected on load, and finished,
 * setLargest and setBack move it on.
 */
#include "GrowingPuzzle.h"
#include "ChildPuzzleRules.h"

#include <algorithm>

namespace cp = rules::childPuzzle;

GrowingPuzzle::GrowingPuzzle(const progress::Growth &kept)
{
    m_state.largest = cp::knownGrid(kept.largest) ? kept.largest : cp::usualGrowsUpTo;
    // For example, kept {grid 12, row 1, largest 5} gives largest 5, grid 2 and row 0.
    const bool known = cp::knownGrid(kept.grid) && kept.finishedInARow >= 0;
    m_state.grid = known ? std::min(kept.grid, m_state.largest) : cp::growthStartGrid;
    m_state.finishedInARow = known && kept.grid == m_state.grid ? std::min(kept.finishedInARow, cp::finishedToGrow) : 0;
}

bool GrowingPuzzle::finished(int grid)
{
    if (grid != m_state.grid)
        return false;
    // For example, at grid 3 with a row of 2, finishing a 3 x 3 puzzle makes the row 3, so the
    // grid becomes 4, the row 0, and true is returned.
    ++m_state.finishedInARow;
    if (m_state.finishedInARow < cp::finishedToGrow)
        return false;
    // At the largest size the row stays full: lifting the cap lets it grow
    // after the next puzzle finished.
    if (m_state.grid >= m_state.largest) {
        m_state.finishedInARow = cp::finishedToGrow;
        return false;
    }
    ++m_state.grid;
    m_state.finishedInARow = 0;
    return true;
}

void GrowingPuzzle::setLargest(int grid)
{
    if (!cp::knownGrid(grid))
        return;
    m_state.largest = grid;
    // A cap below the size now brings the size down and starts a new row.
    if (m_state.grid > grid) {
        m_state.grid = grid;
        m_state.finishedInARow = 0;
    }
}

void GrowingPuzzle::setBack()
{
    m_state.grid = std::min(cp::growthStartGrid, m_state.largest);
    m_state.finishedInARow = 0;
}
