// The white grid of the board's cells, on the window's surface under the
// pieces: once they are thrown about it shows where each row and column goes.
#include "GameWindow.h"
#include "platform/Color.h"

using namespace platform;

void GameWindow::drawBoardGrid()
{
    const int piecesPerSide = modeRules().piecesPerSide;
    const Color white = rgb(255, 255, 255);
    Integer lineTop = 0;  // of the next horizontal line, below the board's top
    Integer lineLeft = 0; // of the next vertical line, right of the board's left edge

    for (int line = 0; line <= piecesPerSide; ++line) {
        drawLine(rules::boardLeft, toInteger(rules::boardTop + lineTop),
                 rules::boardLeft + board.innerWidth(), toInteger(rules::boardTop + lineTop), white);
        drawLine(toInteger(rules::boardLeft + lineLeft), rules::boardTop,
                 toInteger(rules::boardLeft + lineLeft), rules::boardTop + board.innerHeight(), white);
        // The same running sums as the cells' offsets, so lines meet edges.
        lineLeft = toInteger(board.innerWidth() / piecesPerSide + lineLeft);
        lineTop = toInteger(board.innerHeight() / piecesPerSide + lineTop);
    }
}
