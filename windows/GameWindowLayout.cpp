// Where each control of the game window stands on the screen it fills.
#include "GameWindowDesign.h"
#include "game/Rules.h"
#include "platform/Runtime.h"

#include <algorithm>

using namespace platform;

void GameWindowDesign::arrangeControls()
{
    setWidth(screenWidth());
    setHeight(screenHeight());

    // The right-hand column follows the screen's width.
    adultButton.setLeft(screenWidth() - 1800.0f);
    adultButton.setTop(1500);
    const Twips column = adultButton.left();
    childButton.move(column, 2300);
    startButton.move(column, 3100);
    restartButton.move(column, 3900);
    quitButton.move(column, 4700);
    clockLabel.move(column, 5700);
    preview.move(column, 6700);

    // The thumbnails keep their row along the top.
    for (int n = 1; n <= rules::pictureCount; ++n) {
        thumbnails[Integer(n)].move(1500.0f * n, 100);
        familyThumbnails[Integer(n)].move(1500.0f * n, 100);
    }
    // Under the preview, in the column no piece goes to.
    grownUpsButton.move(column, 8350);

    resultLabel.move(4200, board.height() + board.top() + 500);

    // The celebration stands in the middle of the space between the board
    // and the column, as wide as it fits up to its design size, and ends
    // above the result line.
    const Twips boardRight = board.left() + board.width();
    const Twips room = column - boardRight - 300;
    const Twips celebrationWidth = std::clamp<Twips>(room, 0, 3600);
    celebration.setGeometry(boardRight + (column - boardRight - celebrationWidth) / 2, 2400, celebrationWidth, 5200);
}
