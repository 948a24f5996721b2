// The game in a process of its own, for the fault tests to kill or to run
// as another user:
//   fault_helper saveloop FOLDER   save levels 1 ... 7 over and over, one dot
//                                  on stdout after each save
//   fault_helper levelup FOLDER    open the game, finish the newest adult
//                                  picture by clicking every piece, restart
// It reports on stdout: every message box as "message: TEXT", and lines
// "key value" for what it saw.
#include "game/Module1.h"
#include "game/Playgamen.h"
#include "platform/Runtime.h"

#include <QApplication>
#include <QTextStream>

#include <cstdio>
#include <cstring>
#include <memory>
#include <unistd.h>

namespace {

int saveLoop()
{
    // The loop must never meet a message: that would be a failed save.
    platform::testing::setMessageBoxHandler([](const QString &text) {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
        std::_Exit(3);
    });
    for (long i = 0;; ++i) {
        Module1::level = static_cast<Module1::Integer>(1 + i % 7);
        Module1::SaveLevel();
        if (::write(1, ".", 1) != 1)
            return 5;
    }
}

int levelUp()
{
    QTextStream out(stdout);
    platform::testing::setMessageBoxHandler([&out](const QString &text) { out << "message: " << text << '\n'; });
    platform::testing::setScreenPixels(1024, 768);
    for (int n = 1; n <= 7; ++n)
        Module1::pictureFile(n) = QStringLiteral("\\%1.jpg").arg(n);

    playgamen game;
    game.Show();
    const Module1::Integer before = Module1::level;
    out << "loaded " << before << '\n';
    game.Command1_Click();
    game.Image1_Click(static_cast<platform::Integer>(before + 1));
    out << "pieces " << game.Picture2.count() - 1 << '\n';
    // Before Start every piece lies at home: a click fixes it.
    for (platform::Integer i = 1; i < platform::Integer(game.Picture2.count()); ++i) {
        game.Picture2_MouseDown(i, 1, 0, 0, 0);
        game.Picture2_MouseUp(i, 1, 0, 0, 0);
    }
    out << "level " << Module1::level << '\n';
    out << "clock " << game.Label1.Caption() << '\n';
    out << "result " << game.Label2.Caption() << '\n';
    game.Command4_Click();
    out << "restarted " << Module1::level << '\n';
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3)
        return 2;
    const bool playing = std::strcmp(argv[1], "levelup") == 0;
    // Only the game needs widgets; the save loop starts faster without.
    const std::unique_ptr<QCoreApplication> app = playing ? std::make_unique<QApplication>(argc, argv)
                                                          : std::make_unique<QCoreApplication>(argc, argv);
    // Where the installed game keeps a user's progress when its own folder
    // is read-only.
    QCoreApplication::setApplicationName(QStringLiteral("tanapiko"));
    QCoreApplication::setOrganizationName(QStringLiteral("tanapiko"));
    platform::testing::setAppPath(QString::fromLocal8Bit(argv[2]));
    platform::testing::setEndHandler([] { std::_Exit(4); });
    if (playing)
        return levelUp();
    if (std::strcmp(argv[1], "saveloop") == 0)
        return saveLoop();
    return 2;
}
