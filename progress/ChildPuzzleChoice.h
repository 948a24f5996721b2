#pragma once
// What a grown-up chooses for the child's puzzle in the grown-ups' corner:
// how many pieces (or a puzzle that grows by itself), their shape, and
// whether the picture lies faintly under the pieces.
//
// Sizes are counted in pieces per side (2 for 4 pieces ... 10 for 100);
// which sizes the game plays is the game's rule, handed in as GridSizes.

enum class PieceShape {
    Square, // the picture cut along the grid
    Jigsaw, // every inner edge a curve with a tab on one side
};

namespace progress {

// The sizes a child's puzzle may have, in pieces per side.
struct GridSizes {
    int smallest;
    int largest;
    int usual;     // what a child plays when nothing (sensible) was chosen
    int growsUpTo; // how far a growing puzzle goes until a grown-up says otherwise

    constexpr bool knows(int grid) const { return grid >= smallest && grid <= largest; }
};

// Where a puzzle that grows by itself stands.
struct Growth {
    int largest = 0;         // it never grows past this size
    int grid = 0;            // the size the child plays now
    int finishedInARow = 0;  // puzzles finished one after another at that size

    bool operator==(const Growth &) const = default;
};

struct ChildPuzzleChoice {
    int grid = 0;            // the size chosen, when the puzzle does not grow
    bool grows = false;      // the size follows `growth` instead
    Growth growth;
    PieceShape shape = PieceShape::Square;
    bool guide = false;      // the picture laid faintly under the pieces

    bool operator==(const ChildPuzzleChoice &) const = default;
};

} // namespace progress
