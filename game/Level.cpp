// The level and the progress file that keeps it: what the player is told
// when the file cannot be read or written, and why no level earned is lost.
#include "GameWindow.h"
#include "platform/Runtime.h"
#include "progress/ProgressFile.h"

#include <algorithm>

using namespace platform;

namespace {
// The message's own line first, then the file and why, for whoever can mend it.
QString problemText(const QString &message, const QString &path, const QString &reason)
{
    return message + QLatin1Char('\n') + path + QLatin1Char('\n') + reason;
}
} // namespace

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
        showMessage(problemText(QStringLiteral("読込エラーです。"), read.path, read.reason));
        break;
    }
    // What this run has earned stays, even where the file could not keep it.
    level = std::max(level, levelEarned);
}

void GameWindow::raiseLevel()
{
    level = Integer(std::min(level + 1, rules::highestLevel));
    levelEarned = level;
    saveLevel();
}

void GameWindow::saveLevel(bool tellFailure)
{
    const progress::LevelWrite write = progress::writeLevel(level);
    levelUnsaved = !write.written;
    if (levelUnsaved && tellFailure)
        showMessage(problemText(QStringLiteral("書込エラーです。"), write.path, write.reason));
}

void GameWindow::saveLevelNotYetSaved(bool tellFailure)
{
    if (levelUnsaved)
        saveLevel(tellFailure);
}
