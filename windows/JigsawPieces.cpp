// A jigsaw cut shown: each piece in the box that holds its tabs, showing
// only its shape, and the cells' shapes drawn on the board under them.
#include "GameWindow.h"
#include "platform/Color.h"

using namespace platform;

// The piece's box lies where its tabs reach: from its cell's top left
// corner by as much as the box sticks out of the cell; the model keeps
// the cell's corner.
void GameWindow::showJigsawPiece(int i, const PieceOutlines &outlines)
{
    const Piece &piece = m_puzzle.piece(i);
    const int row = piece.row;
    const int column = piece.column;
    const TwipsBox cell = outlines.cell(row, column);
    const TwipsBox holder = outlines.box(row, column);
    const TwipsPoint offset{holder.left - cell.left, holder.top - cell.top};
    m_boxOffsets[std::size_t(i)] = offset;

    PictureBox &box = pieces[Integer(i)];
    box.setBorder(false); // the shape's own edge shows where it ends
    box.setWidth(Twips(holder.width()));
    box.setHeight(Twips(holder.height()));
    box.setShape(outlines.outline(row, column), {holder.left, holder.top});
    box.setVisible(true);
    box.move(Twips(piece.left + offset.x), Twips(piece.top + offset.y));
    const TwipsRect part{Twips(piece.cell.left + offset.x), Twips(piece.cell.top + offset.y), Twips(holder.width()),
                         Twips(holder.height())};
    box.paintPicture(m_fetched, part, {0, 0, part.width, part.height});
}

// The board's edge straight, as the grid's, and every inner edge once,
// curve and all, in the grid's white.
void GameWindow::drawCellShapes(const PieceOutlines &outlines)
{
    const Color white = rgb(255, 255, 255);
    const Integer left = rules::boardLeft, top = rules::boardTop;
    const Integer right = rules::boardLeft + rules::boardSize, bottom = rules::boardTop + rules::boardSize;
    drawLine(left, top, right, top, white);
    drawLine(left, bottom, right, bottom, white);
    drawLine(left, top, left, bottom, white);
    drawLine(right, top, right, bottom, white);
    const auto onBoard = [](TwipsPoint p) { return TwipsPoint{p.x + rules::boardLeft, p.y + rules::boardTop}; };
    const auto draw = [&](const EdgeCurve &edge) {
        std::vector<OutlineStep> steps = edge.steps;
        for (OutlineStep &step : steps) {
            step.control1 = onBoard(step.control1);
            step.control2 = onBoard(step.control2);
            step.to = onBoard(step.to);
        }
        drawCurve(onBoard(edge.from), steps, white);
    };
    const int grid = outlines.grid();
    for (int row = 0; row < grid; ++row)
        for (int column = 0; column < grid; ++column) {
            if (row + 1 < grid)
                draw(outlines.edgeBelow(row, column));
            if (column + 1 < grid)
                draw(outlines.edgeRightOf(row, column));
        }
}
