// Start: the pieces are thrown about the window and the clock runs.
#include "GameWindow.h"

#include <cmath>

using namespace platform;

void GameWindow::start()
{
    // Start is enabled only while a picture lies cut on the board; should
    // it ever be pressed with no pieces, it only switches itself off.
    if (!pieces.exists(1)) {
        startButton.setEnabled(false);
        return;
    }

    seedRandom(secondsSinceMidnight());

    // Two draws per piece, in order: the first for its left edge, the second for its top.
    const ModeRules &thisMode = modeRules();
    for (int i = 1; i <= thisMode.pieceCount(); ++i) {
        const double left = std::floor(double(nextRandom()) * thisMode.scatterWidth) + rules::scatterLeft;
        const double top = std::floor(double(nextRandom()) * thisMode.scatterHeight) + rules::scatterTop;
        pieces[Integer(i)].setLeft(toInteger(left));
        pieces[Integer(i)].setTop(toInteger(top));
    }

    startButton.setEnabled(false);
    playing = true;
    clockTimer.setEnabled(true);
    clock.start(mode, level);
}
