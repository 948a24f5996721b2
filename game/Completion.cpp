// The last piece home: the result, and a level-up for the newest picture.
#include "GameWindow.h"

using namespace platform;

void GameWindow::checkCompletion()
{
    if (piecesHome != modeRules().pieceCount())
        return;

    const bool wasPlaying = playing;
    bool levelUp = false;
    if (mode == Mode::Adult) {
        // Finishing the newest picture offered unlocks the next one.
        if (chosenPicture == level + 1) {
            raiseLevel();
            clockLabel.setText(QStringLiteral("レベルUP"));
            levelUp = true;
        }
        resultLabel.setText(QStringLiteral("クリア！%1秒").arg(clock.nextValue()));
    } else {
        resultLabel.setText(QStringLiteral("できた！%1秒").arg(clockLabel.text()));
    }
    endGame();
    // Once, as the last piece goes home; a later click on a piece only
    // repeats the result.
    if (wasPlaying)
        celebrate(levelUp);
}

// The game is over: no piece moves any more, the clock stops and
// "はじめから" leads on.
void GameWindow::endGame()
{
    for (int i = 1; i <= modeRules().pieceCount(); ++i)
        pieceFixed[i] = true;
    carrying = false;
    playing = false;
    clockTimer.setEnabled(false);
    restartButton.setEnabled(true);
    saveLevelNotYetSaved(false); // the player was told when it failed

}
