/*
 * Cuts a square board into a grid of pieces that share their edges. The constructor draws each
 * inner edge once and keeps it with its tab's direction; outline builds a piece on demand from
 * those stored edges, with straight lines on the board's border. tabbedEdge lays an edge out along
 * and across itself, and placed turns it onto the board, the tab's sign choosing the side. A piece
 * follows the edges above and to its right forwards and those below and to its left backwards, so
 * two neighbours trace one curve in opposite directions.
 */
#include "PieceOutlines.h"
#include "ChildPuzzleRules.h"
#include "platform/core/Random.h"
#include "platform/core/RuntimeError.h"

#include <algorithm>

using platform::OutlineStep;
using platform::TwipsPoint;

namespace {

namespace cp = rules::childPuzzle;

// A point along an edge: `along` from its start, `across` to the side its
// tab points to.
struct EdgePoint {
    double along;
    double across;
};

struct EdgeStep {
    OutlineStep::Kind kind;
    EdgePoint control1, control2, to;
};

// One edge of `length` twips, in its own terms. A tab in the middle
// (`shift` of a cell off it, drawn `scale` times its full size) is a neck
// rising from the edge and a round head; straight runs lead to it from
// both ends. Its half is made of two curves that meet without a kink, the
// second half mirrors the first.
std::vector<EdgeStep> tabbedEdge(double length, double cell, double shift, double scale)
{
    // The tab's centre, moved off the middle by shift cells: length 600, cell 600 and shift 0.1
    // put it at 360.
    const double middle = length / 2 + shift * cell;
    const double k = scale * cell;
    const double neck = 0.07 * k;      // half the neck's width, and its height
    const double shoulder = 0.05 * k;  // where the run bends up into the neck
    const double depth = cp::tabDepth * k;
    using K = OutlineStep::Kind;
    const auto left = [&](double dx, double dy) { return EdgePoint{middle - dx, dy}; };
    const auto right = [&](double dx, double dy) { return EdgePoint{middle + dx, dy}; };
    // At each join the control points on either side lie on one line through it, so the curves
    // meet without a kink; the head's top is flat, both of its controls at depth.
    return {
        {K::Curve, {(middle - shoulder) / 2, 0}, left(shoulder, 0), left(neck, neck)},
        {K::Curve, left(0.096 * k, 0.161 * k), left(0.24 * k, depth), {middle, depth}},
        {K::Curve, right(0.24 * k, depth), right(0.096 * k, 0.161 * k), right(neck, neck)},
        {K::Curve, right(shoulder, 0), {(middle + shoulder + length) / 2, 0}, {length, 0}},
    };
}

EdgeCurve placed(const std::vector<EdgeStep> &steps, TwipsPoint from, bool horizontal, int tab)
{
    // Along maps to x on a horizontal edge and to y on a vertical one; across goes on the other
    // axis times tab, so -1 puts the tab up or left.
    const auto at = [&](EdgePoint p) {
        return horizontal ? TwipsPoint{from.x + p.along, from.y + tab * p.across}
                          : TwipsPoint{from.x + tab * p.across, from.y + p.along};
    };
    EdgeCurve curve{from, {}};
    for (const EdgeStep &step : steps)
        curve.steps.push_back({step.kind, at(step.control1), at(step.control2), at(step.to)});
    return curve;
}

EdgeCurve straight(TwipsPoint from, TwipsPoint to)
{
    // One Line step, so follow can reverse a straight edge just as it reverses a curved one.
    return {from, {{OutlineStep::Kind::Line, from, to, to}}};
}

// Adds the edge to the outline, forwards or backwards.
void follow(platform::Outline &outline, const EdgeCurve &edge, bool forwards)
{
    if (forwards) {
        outline.steps.insert(outline.steps.end(), edge.steps.begin(), edge.steps.end());
        return;
    }
    // Counting down with i-- > 0 keeps the unsigned index from wrapping; each step ends where the
    // one before it started, its controls swapped, tracing the same curve the other way.
    for (std::size_t i = edge.steps.size(); i-- > 0;) {
        const OutlineStep &step = edge.steps[i];
        const TwipsPoint to = i > 0 ? edge.steps[i - 1].to : edge.from;
        outline.steps.push_back({step.kind, step.control2, step.control1, to});
    }
}

} // namespace

PieceOutlines::PieceOutlines(int grid, platform::Twips boardSize, PieceShape shape, float seed)
    : m_grid(grid), m_shape(shape), m_edges(rules::cellEdges(boardSize, grid))
{
    if (grid < 1)
        throw platform::RuntimeError(platform::RuntimeError::SubscriptOutOfRange);
    // Edges are drawn in a fixed order, first the edges below row by row and then the edges to the
    // right, three draws each, so one seed gives the same pieces; square cuts draw nothing.
    platform::RandomSequence chance(seed);
    const double cell = double(boardSize) / grid;
    // Draws the way one edge's tab points, and how it sits.
    const auto drawn = [&](double length, TwipsPoint from, bool horizontal, int *tab) {
        *tab = chance.next() < 0.5f ? 1 : -1;
        // A draw of 0.5 leaves the tab mid-edge; 0 or 1 moves it tabShift cells either way.
        const double shift = (2 * chance.next() - 1) * cp::tabShift;
        const double scale = cp::tabSmallest + (1 - cp::tabSmallest) * chance.next();
        return placed(tabbedEdge(length, cell, shift, scale), from, horizontal, *tab);
    };
    const auto at = [&](int column, int row) { return TwipsPoint{double(m_edges[column]), double(m_edges[row])}; };
    for (int row = 0; row + 1 < grid; ++row)
        for (int column = 0; column < grid; ++column) {
            int tab = 0;
            const TwipsPoint from = at(column, row + 1), to = at(column + 1, row + 1);
            // Pushed row by row, so the edge below (row, column) lands at row * grid + column, the
            // index edgeBelow reads.
            m_below.push_back(shape == PieceShape::Jigsaw ? drawn(to.x - from.x, from, true, &tab) : straight(from, to));
            m_belowTab.push_back(tab);
        }
    for (int row = 0; row < grid; ++row)
        for (int column = 0; column + 1 < grid; ++column) {
            int tab = 0;
            const TwipsPoint from = at(column + 1, row), to = at(column + 1, row + 1);
            m_rightOf.push_back(shape == PieceShape::Jigsaw ? drawn(to.y - from.y, from, false, &tab) : straight(from, to));
            m_rightOfTab.push_back(tab);
        }
}

namespace {
// rows and columns bound the table being read, so with grid 1 neither edge table has a valid index
// and every edge lookup throws.
void checkCell(int grid, int row, int column, int rows, int columns)
{
    if (row < 0 || column < 0 || row >= rows || column >= columns || grid < 1)
        throw platform::RuntimeError(platform::RuntimeError::SubscriptOutOfRange);
}
} // namespace

const EdgeCurve &PieceOutlines::edgeBelow(int row, int column) const
{
    checkCell(m_grid, row, column, m_grid - 1, m_grid);
    return m_below[std::size_t(row * m_grid + column)];
}

const EdgeCurve &PieceOutlines::edgeRightOf(int row, int column) const
{
    checkCell(m_grid, row, column, m_grid, m_grid - 1);
    return m_rightOf[std::size_t(row * (m_grid - 1) + column)];
}

int PieceOutlines::tabBelow(int row, int column) const
{
    checkCell(m_grid, row, column, m_grid - 1, m_grid);
    return m_belowTab[std::size_t(row * m_grid + column)];
}

int PieceOutlines::tabRightOf(int row, int column) const
{
    checkCell(m_grid, row, column, m_grid, m_grid - 1);
    return m_rightOfTab[std::size_t(row * (m_grid - 1) + column)];
}

platform::TwipsBox PieceOutlines::cell(int row, int column) const
{
    checkCell(m_grid, row, column, m_grid, m_grid);
    return {double(m_edges[column]), double(m_edges[row]), double(m_edges[column + 1]), double(m_edges[row + 1])};
}

platform::Outline PieceOutlines::outline(int row, int column) const
{
    const platform::TwipsBox c = cell(row, column);
    const TwipsPoint topLeft{c.left, c.top}, topRight{c.right, c.top};
    const TwipsPoint bottomRight{c.right, c.bottom}, bottomLeft{c.left, c.bottom};
    platform::Outline outline{topLeft, {}};
    const int last = m_grid - 1;
    follow(outline, row == 0 ? straight(topLeft, topRight) : edgeBelow(row - 1, column), true);
    follow(outline, column == last ? straight(topRight, bottomRight) : edgeRightOf(row, column), true);
    // Edges below run left to right and edges to the right run top to bottom, so this piece's
    // bottom and left are walked backwards to come round clockwise to topLeft.
    follow(outline, row == last ? straight(bottomLeft, bottomRight) : edgeBelow(row, column), false);
    follow(outline, column == 0 ? straight(topLeft, bottomLeft) : edgeRightOf(row, column - 1), false);
    return outline;
}

platform::TwipsBox PieceOutlines::box(int row, int column) const
{
    return platform::boxOf(outline(row, column));
}
