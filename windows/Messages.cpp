// What the player is told when a file lets the game down: the message's own
// line first, then the file and why, for whoever can mend it.
#include "GameWindow.h"
#include "platform/Runtime.h"

namespace {
QString problemText(const QString &message, const QString &path, const QString &reason)
{
    return message + QLatin1Char('\n') + path + QLatin1Char('\n') + reason;
}
} // namespace

void GameWindow::levelUnreadable(const progress::LevelRead &read)
{
    showMessageOverGame(problemText(GameWindowDesign::tr("読込エラーです。"), read.path, read.reason));
}

void GameWindow::levelNotSaved(const progress::LevelWrite &write)
{
    showMessageOverGame(problemText(GameWindowDesign::tr("書込エラーです。"), write.path, write.reason));
}

// With another picture on offer the child plays on; with none, only a
// grown-up who replaces the file can help. A picture of the family's own
// can be taken away in the grown-ups' corner.
void GameWindow::pictureUnreadable(const PictureId &picture)
{
    const QString whatNow =
        picture.isFamily() ? GameWindowDesign::tr("おとなのコーナーで この絵をけせます。")
        : m_puzzle.offersOtherThan(picture)  ? GameWindowDesign::tr("ほかの絵をえらんでください。")
                                             : GameWindowDesign::tr("このファイルを、正しい絵のファイルと入れかえてください。");
    showMessageOverGame(GameWindowDesign::tr("絵のファイルを読み込めませんでした。\n%1\n\n%2")
                              .arg(picturePath(picture), whatNow));
}

void GameWindow::showMessageOverGame(const QString &text)
{
    m_puzzle.pause();
    platform::showMessage(text);
    m_puzzle.resume();
}
