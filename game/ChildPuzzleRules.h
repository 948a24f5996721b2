#pragma once
// The numbers of the child's puzzle ("こども"), whose size and shape a
// grown-up chooses: a square grid from 2 x 2 to 10 x 10 pieces over the
// same board as the grown-ups' puzzle. The grown-ups' own game keeps
// rules::adult.
#include "game/Rules.h"
#include "progress/ChildPuzzleChoice.h"

#include <optional>

namespace rules::childPuzzle {

// Pieces per side.
constexpr int smallestGrid = 2;  // 4 pieces
constexpr int largestGrid = 10;  // 100 pieces
constexpr int usualGrid = child.piecesPerSide; // 9 pieces, as the child's puzzle always was

// A puzzle that grows by itself starts with the fewest pieces, goes one
// size up after this many puzzles finished one after another at a size,
// and stops at a size the grown-up sets: at first the grown-ups' own 25.
constexpr int growthStartGrid = smallestGrid;
constexpr int finishedToGrow = 3;
constexpr int usualGrowsUpTo = adult.piecesPerSide;

constexpr progress::GridSizes sizes{smallestGrid, largestGrid, usualGrid, usualGrowsUpTo};

constexpr bool knownGrid(int grid)
{
    return sizes.knows(grid);
}

constexpr int pieceCount(int grid)
{
    return grid * grid;
}

// The grid of a puzzle of `pieces` pieces: 4, 9, 16, ... 100; nothing for
// any other count.
constexpr std::optional<int> gridOfPieceCount(int pieces)
{
    for (int grid = smallestGrid; grid <= largestGrid; ++grid)
        if (pieceCount(grid) == pieces)
            return grid;
    return std::nullopt;
}

// The cell the child's tolerance was made for (3 x 3 over the board), and
// that tolerance: a piece snaps within 300 of its 1890 twips. Every size
// keeps that share of its own cell, so a smaller piece asks for the same
// care of the hand, not more.
constexpr int referenceCell = boardSize / usualGrid;
constexpr int referenceTolerance = static_cast<int>(child.snapTolerance);
static_assert(referenceCell == 1890 && referenceTolerance == 300);

constexpr float cellSize(int grid)
{
    return static_cast<float>(boardSize) / static_cast<float>(grid);
}

constexpr float snapTolerance(int grid)
{
    return cellSize(grid) * referenceTolerance / referenceCell;
}

// A piece's left edge is thrown to 1 ... scatterWidth, its top edge to
// scatterTop ... scatterTop + scatterHeight - 1, as for the 9 pieces.
// Smaller pieces use the same area; a larger one (2 x 2) gets it made
// smaller by as much as it is larger, so it lands no further right or down
// than a piece of 9 does and stays in the window.
constexpr double scatterWidth(int grid)
{
    const double larger = cellSize(grid) - referenceCell;
    return larger > 0 ? child.scatterWidth - larger : child.scatterWidth;
}

constexpr double scatterHeight(int grid)
{
    const double larger = cellSize(grid) - referenceCell;
    return larger > 0 ? child.scatterHeight - larger : child.scatterHeight;
}

// Everything the drop, the scatter and the cut ask of a child's puzzle of
// this size.
constexpr ModeRules of(int grid)
{
    return ModeRules{grid, snapTolerance(grid), scatterWidth(grid), scatterHeight(grid)};
}

// The jigsaw pieces' tabs, as shares of a cell: each tab sits in the
// middle of its edge, no wider than from 0.32 to 0.68 of it and no deeper
// than 0.28, so the tabs of a cell's four edges, whichever way each
// points, keep apart from each other and from the board's edge.
constexpr double tabDepth = 0.26;        // how far a tab reaches into the neighbour
constexpr double tabShift = 0.04;        // its middle moves at most this far along the edge
constexpr double tabSmallest = 0.9;      // and it is drawn 0.9 to 1 times its full size

} // namespace rules::childPuzzle
