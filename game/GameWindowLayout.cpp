#include "GameWindowDesign.h"
#include "Rules.h"
#include "platform/Runtime.h"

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
    for (int n = 1; n <= rules::pictureCount; ++n)
        thumbnails[Integer(n)].setLeft(1500.0f * n);

    resultLabel.setTop(board.height() + board.top() + 500);
}
