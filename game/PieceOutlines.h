#pragma once
// The shapes a picture is cut into: a grid of cells over the board, each
// piece its cell (squares) or its cell with tabs and blanks (jigsaw).
//
// A jigsaw's every inner edge is one curve, drawn once from the throw's
// seed, with a tab on one side and the matching blank on the other; both
// neighbours use that same curve, so the pieces cover the picture exactly,
// each point in one piece. The board's own edges stay straight. All in
// twips from the board's top left corner.
#include "platform/core/Numbers.h"
#include "platform/core/Outline.h"
#include "progress/ChildPuzzleChoice.h"

#include <vector>

// An edge's curve, from one end to the other: horizontal edges run left to
// right, vertical ones top to bottom.
struct EdgeCurve {
    platform::TwipsPoint from;
    std::vector<platform::OutlineStep> steps;
};

class PieceOutlines {
public:
    // A grid x grid cut of a board boardSize twips square. The cells step
    // as the cut and the grid lines do (rules::cellEdges); a jigsaw's tabs
    // are drawn from `seed`, the same seed giving the same pieces.
    PieceOutlines(int grid, platform::Twips boardSize, PieceShape shape, float seed);

    int grid() const { return m_grid; }
    PieceShape shape() const { return m_shape; }

    // The edge between cell (row, column) and the one below it (row up to
    // grid - 2), and between (row, column) and the one to its right
    // (column up to grid - 2).
    const EdgeCurve &edgeBelow(int row, int column) const;
    const EdgeCurve &edgeRightOf(int row, int column) const;
    // Which way a jigsaw edge's tab points: down or right (+1), up or left (-1).
    int tabBelow(int row, int column) const;
    int tabRightOf(int row, int column) const;

    // The cell of piece (row, column), and its outline: clockwise from the
    // cell's top left corner, each edge taken the way this piece goes round.
    platform::TwipsBox cell(int row, int column) const;
    platform::Outline outline(int row, int column) const;
    // The box that holds the piece, its tabs included: larger than the cell
    // where a tab sticks out.
    platform::TwipsBox box(int row, int column) const;

private:
    int m_grid;
    PieceShape m_shape;
    std::vector<platform::Integer> m_edges; // where the cells begin, and the last one ends
    std::vector<EdgeCurve> m_below;         // row by row, grid - 1 rows of grid
    std::vector<EdgeCurve> m_rightOf;       // row by row, grid rows of grid - 1
    std::vector<int> m_belowTab;
    std::vector<int> m_rightOfTab;
};
