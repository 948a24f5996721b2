// The game in a process of its own, for the fault tests to kill or to run
// as another user:
//   fault_helper saveloop FOLDER   save levels 1, 2, ... 7 and then 7 over
//                                  and over, one dot on stdout after each
//                                  save (a save never lowers the level, so
//                                  the levels only rise)
//   fault_helper levelup FOLDER    open the game, finish the newest adult
//                                  picture (Start, every piece carried
//                                  home), restart, choose the adult mode,
//                                  and leave with "おわり"
//   fault_helper childplay FOLDER HOW  open the game, start picture 1 of the
//                                  child's game, carry pieces home one by
//                                  one, say "home N" after the last drop,
//                                  then end HOW: "quit" ("おわり"), "close"
//                                  (the close box), "wait" (for a signal)
// It reports on stdout: every message box as "message: TEXT" (the text
// percent-encoded, so a message of several lines stays on one), and lines
// "key value" for what it saw. A failed save in the loop ends it with 3.
#include "support/Pieces.h"
#include "support/Harness.h"

#include "windows/GameWindow.h"
#include "game/Rules.h"
#include "platform/Runtime.h"
#include "progress/ProgressFile.h"

#include <QTimer>

#include <QApplication>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <unistd.h>

namespace {

int saveLoop(const progress::GameFiles &files)
{
    for (long i = 0;; ++i) {
        const auto level = static_cast<platform::Integer>(std::min<long>(1 + i, 7));
        // The loop must never meet a failed save.
        if (!progress::writeLevel(files, level, {rules::lowestLevel, rules::highestLevel}).written) {
            std::fprintf(stderr, "save of level %d failed\n", int(level));
            std::_Exit(3);
        }
        if (::write(1, ".", 1) != 1)
            return 5;
    }
}

int levelUp(const progress::GameFiles &files)
{
    QTextStream out(stdout);
    platform::testing::setMessageBoxHandler([&out](const QString &text) {
        out << "message: " << QString::fromLatin1(text.toUtf8().toPercentEncoding()) << '\n';
    });
    platform::testing::setScreenPixels(1024, 768);

    GameWindow game(files, platform::Zoom());
    game.show();
    // The level is read off the game itself, as the window holds it.
    const platform::Integer before = game.puzzle().level();
    out << "loaded " << before << '\n';
    game.chooseAdultMode();
    game.choosePicture(before + 1);
    out << "pieces " << game.pieces.count() - 1 << '\n';
    finishPuzzle(game);
    out << "level " << game.puzzle().level() << '\n';
    out << "clock " << game.clockLabel.text() << '\n';
    out << "result " << game.resultLabel.text() << '\n';
    game.restart();
    out << "restarted " << game.puzzle().level() << '\n';
    out << "child " << (game.childButton.isEnabled() ? "enabled" : "disabled") << '\n';
    game.chooseAdultMode();
    QStringList offered;
    for (int n = 1; n <= 7; ++n)
        if (game.thumbnails[platform::Integer(n)].isVisible())
            offered << QString::number(n);
    out << "offered " << offered.join(QLatin1Char(',')) << '\n';
    out.flush();
    game.quit();
    out << "quit " << (game.isLoaded() ? "no" : "yes") << '\n';
    return 0;
}

// Runs as the program does, in its own event loop, so that it ends as the
// program ends.
int childPlay(int &argc, char **argv, const progress::GameFiles &files, const QString &how)
{
    return platform::run(argc, argv, [&]() -> std::shared_ptr<void> {
        auto game = std::make_shared<GameWindow>(files, platform::Zoom());
        game->show();
        game->chooseChildMode();
        game->choosePicture(1);
        game->start(TestSeed);
        const int pieces = game->puzzle().pieceCount();
        int home = 0;
        for (int i = 1; i <= pieces - 1; ++i) {
            carryPieceTo(*game, i, homeOf(*game, i));
            home += game->puzzle().piece(i).home ? 1 : 0;
        }
        std::printf("home %d\n", home);
        std::fflush(stdout);
        GameWindow *window = game.get();
        if (how == QLatin1String("quit"))
            QTimer::singleShot(0, [window] { window->quit(); });
        else if (how == QLatin1String("close"))
            QTimer::singleShot(0, [window] { window->window()->close(); });
        return game;
    }, [] { return QStringLiteral("no display"); });
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && std::strcmp(argv[1], "childplay") == 0) {
        QCoreApplication::setApplicationName(QStringLiteral("tanapiko"));
        QCoreApplication::setOrganizationName(QStringLiteral("tanapiko"));
        const progress::GameFiles files(QString::fromLocal8Bit(argv[2]));
        const QString how = QString::fromLocal8Bit(argv[3]);
        int count = 2;
        return childPlay(count, argv, files, how);
    }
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
    const progress::GameFiles files(QString::fromLocal8Bit(argv[2]));
    platform::testing::setEndHandler([] { std::_Exit(4); });
    if (playing)
        return levelUp(files);
    if (std::strcmp(argv[1], "saveloop") == 0)
        return saveLoop(files);
    return 2;
}
