// Opening the window, choosing the mode, starting over and leaving.
#include "GameWindow.h"

using namespace platform;

void GameWindow::onLoad()
{
    arrangeControls();
    restoreSoundChoice();
    loadLevel();
    if (level != 0)
        childButton.setEnabled(true);
    piecesHome = 0;
    carrying = false;
}

void GameWindow::chooseAdultMode()
{
    chooseMode(Mode::Adult);
}

void GameWindow::chooseChildMode()
{
    chooseMode(Mode::Child);
}

// Both mode buttons go off until the restart, and the mode's pictures are
// offered: exactly those, since a thumbnail left from the other mode would
// let a child play a picture no grown-up has cleared.
void GameWindow::chooseMode(Mode chosen)
{
    adultButton.setEnabled(false);
    childButton.setEnabled(false);
    choosingPicture = true;
    mode = chosen;
    const int offered = rules::picturesOffered(mode, level);
    for (int n = 1; n <= rules::pictureCount; ++n)
        thumbnails[Integer(n)].setVisible(n <= offered);
}

void GameWindow::restart()
{
    const int pieceCount = modeRules().pieceCount();
    for (int i = 1; i <= pieceCount; ++i)
        pieces.unload(Integer(i));
    loadLevel();
    if (level != 0)
        childButton.setEnabled(true);
    adultButton.setEnabled(true);
    restartButton.setEnabled(false);
    resultLabel.setText(QString());
    clockLabel.setText(QString());
    celebration.stop();
    clearDrawing();
    piecesHome = 0;
    carrying = false;
    playing = false;
    // Every ending has stopped the clock already; left running, it would
    // time out with no pieces and offer a restart with none to clear.
    clockTimer.setEnabled(false);
}

// The level was saved when it rose; only a save that failed then is tried again.
void GameWindow::quit()
{
    saveLevelNotYetSaved(true); // the last chance: say so if it fails again
    unload();
}

// The close box leaves as "おわり" does.
void GameWindow::onClose()
{
    quit();
}
