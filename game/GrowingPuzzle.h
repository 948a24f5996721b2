#pragma once
// A child's puzzle that grows by itself: it starts with 4 pieces and goes
// one size up once the child has finished three puzzles one after another
// at a size, up to the largest size a grown-up set.
//
// Nothing a child does breaks the row: a puzzle left unfinished (going
// back to the pictures, or closing the game) is never given up, it waits
// half done and counts when it is finished. A puzzle of another size
// than the one the child is at now (one that waited while the puzzle grew,
// or one a grown-up asked for on the command line) does not count.
#include "progress/ChildPuzzleChoice.h"

class GrowingPuzzle {
public:
    // Where it stood, as kept; a size it does not know starts it again.
    explicit GrowingPuzzle(const progress::Growth &kept);

    // The size the child plays now, in pieces per side.
    int grid() const { return m_state.grid; }
    const progress::Growth &state() const { return m_state; }

    // A puzzle of `grid` pieces per side was finished; true when that made
    // the puzzle grow.
    bool finished(int grid);

    // The grown-up's corner: the largest size it may grow to (the size now
    // comes down to it when it is larger) ...
    void setLargest(int grid);
    // ... and back to the start, with a new row.
    void setBack();

private:
    progress::Growth m_state;
};
