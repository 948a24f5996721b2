// The level and the progress file that keeps it: what the player is told
// when the file cannot be read or written.
#include "GameWindow.h"
#include "platform/Runtime.h"
#include "progress/ProgressFile.h"

using namespace platform;

void GameWindow::loadLevel()
{
    const progress::LevelRead read = progress::readLevel();
    switch (read.outcome) {
    case progress::LevelRead::Outcome::NoFile:
        level = 0;
        break;
    case progress::LevelRead::Outcome::Read:
        level = read.level;
        break;
    case progress::LevelRead::Outcome::Unreadable:
        showMessage(QStringLiteral("読込エラーです。"));
        break;
    }
}

void GameWindow::saveLevel()
{
    if (!progress::writeLevel(level).written)
        showMessage(QStringLiteral("書込エラーです。"));
}
