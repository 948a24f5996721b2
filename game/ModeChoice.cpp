// Opening the window, choosing the mode, starting over and leaving.
#include "GameWindow.h"

using namespace platform;

void GameWindow::onLoad()
{
    arrangeControls();
    loadLevel();
    if (level != 0)
        childButton.setEnabled(true);
    piecesHome = 0;
    carrying = false;
}

void GameWindow::chooseAdultMode()
{
    adultButton.setEnabled(false);
    childButton.setEnabled(false);
    choosingPicture = true;
    mode = Mode::Adult;
    for (int n = 1; n <= rules::picturesOffered(mode, level); ++n)
        thumbnails[Integer(n)].setVisible(true);
}

void GameWindow::chooseChildMode()
{
    childButton.setEnabled(false);
    adultButton.setEnabled(false);
    choosingPicture = true;
    mode = Mode::Child;
    for (int n = 1; n <= rules::picturesOffered(mode, level); ++n)
        thumbnails[Integer(n)].setVisible(true);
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
    clearDrawing();
    piecesHome = 0;
    carrying = false;
    // The clock is already off after every ending but one: a puzzle finished
    // before Start and then started. Left running, it would time out with no
    // pieces and offer a restart that has none to clear.
    clockTimer.setEnabled(false);
}

// Nothing is saved here: the level was saved when it rose.
void GameWindow::quit()
{
    unload();
}

// The close box leaves as "おわり" does.
void GameWindow::onClose()
{
    quit();
}
