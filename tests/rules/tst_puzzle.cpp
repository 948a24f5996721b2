// The puzzle without its window, with a store that says what a test wants:
// levels no file the game writes would hold, saves that fail and come
// back, the course of a game and the calls made out of turn.
#include "ModelGame.h"

#include <QtTest>

using namespace platform;
using namespace modelgame;

namespace {

const char *nameOf(Phase phase)
{
    switch (phase) {
    case Phase::ChoosingMode: return "ChoosingMode";
    case Phase::ChoosingPicture: return "ChoosingPicture";
    case Phase::LaidOut: return "LaidOut";
    case Phase::Playing: return "Playing";
    case Phase::Ended: return "Ended";
    }
    return "?";
}

// Everything the puzzle shows, and what it asked of its store: two equal
// descriptions mean a call changed nothing.
QString describe(const Game &game)
{
    const Puzzle &p = game.puzzle;
    QString text = QStringLiteral("phase %1 mode %2 level %3 picture %4 pieces %5 home %6 carried %7 "
                                  "clock %8/%9 next %10 result %11/%12 reads %13 writes %14 events %15/%16/%17/%18")
                       .arg(nameOf(p.phase()))
                       .arg(int(p.mode()))
                       .arg(p.level())
                       .arg(p.chosenPicture().isFamily() ? p.chosenPicture().family : QString::number(p.chosenPicture().builtIn))
                       .arg(p.pieceCount())
                       .arg(p.piecesHome())
                       .arg(p.carried())
                       .arg(int(p.clockDisplay().kind))
                       .arg(p.clockDisplay().seconds)
                       .arg(p.nextClockValue())
                       .arg(int(p.result().kind))
                       .arg(p.result().shown.seconds)
                       .arg(game.store.reads)
                       .arg(game.store.writes.size())
                       .arg(game.events.unreadable.size())
                       .arg(game.events.notSaved.size())
                       .arg(game.events.finishedWith.size())
                       .arg(game.events.timeUps);
    for (int n = 1; n <= rules::pictureCount; ++n)
        text += p.thumbnailShown(n) ? QStringLiteral(" t%1").arg(n) : QString();
    for (int i = 1; i <= p.pieceCount(); ++i) {
        const Piece &piece = p.piece(i);
        text += QStringLiteral(" [%1 %2%3%4]").arg(piece.left).arg(piece.top)
                    .arg(piece.home ? QStringLiteral(" home") : QString())
                    .arg(piece.fixed ? QStringLiteral(" fixed") : QString());
    }
    return text;
}

} // namespace

char *toString(Phase phase)
{
    return qstrdup(nameOf(phase));
}

Q_DECLARE_METATYPE(Phase)
Q_DECLARE_METATYPE(Mode)
Q_DECLARE_METATYPE(progress::LevelRead)

namespace {
enum class Ending { Finished, TimedOut };
} // namespace
Q_DECLARE_METATYPE(Ending)

class TestPuzzle : public QObject {
    Q_OBJECT

private slots:
    // What the store gives when the game opens. A level outside 0 ... 7
    // is no level: the player is told, as for a file that cannot be read,
    // and the game starts at 0 with the child mode shut.
    void levelAtOpening_data()
    {
        QTest::addColumn<progress::LevelRead>("stored");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("told");
        QTest::newRow("nothing kept") << nothingKept() << 0 << false;
        QTest::newRow("0") << holding(0) << 0 << false;
        QTest::newRow("1") << holding(1) << 1 << false;
        QTest::newRow("7") << holding(7) << 7 << false;
        QTest::newRow("unreadable") << unreadable() << 0 << true;
        QTest::newRow("-1") << holding(-1) << 0 << true;
        QTest::newRow("8") << holding(8) << 0 << true;
        QTest::newRow("9") << holding(9) << 0 << true;
        QTest::newRow("largest") << holding(32767) << 0 << true;
        QTest::newRow("smallest") << holding(-32768) << 0 << true;
    }
    void levelAtOpening()
    {
        QFETCH(progress::LevelRead, stored);
        QFETCH(int, level);
        QFETCH(bool, told);
        Game game(stored);
        QCOMPARE(int(game.puzzle.level()), level);
        QCOMPARE(game.events.unreadable.size(), told ? 1 : 0);
        if (told) {
            // Enough for the message: which file, and why.
            QCOMPARE(game.events.unreadable[0].path, StorePath);
            QVERIFY(!game.events.unreadable[0].reason.isEmpty());
        }
        QVERIFY(game.store.writes.isEmpty());

        QCOMPARE(game.puzzle.childModeOpen(), level != 0);
        game.puzzle.chooseMode(Mode::Child);
        QCOMPARE(game.puzzle.phase(), level != 0 ? Phase::ChoosingPicture : Phase::ChoosingMode);
        if (level == 0) {
            QVERIFY(!game.puzzle.thumbnailShown(1));
            QVERIFY(!game.puzzle.acceptsPicture(1));
            // The adult mode offers picture 1 alone.
            game.puzzle.chooseMode(Mode::Adult);
            QVERIFY(game.puzzle.thumbnailShown(1));
            QVERIFY(!game.puzzle.thumbnailShown(2));
        }
    }

    // The restart reads the store again: a good level is taken up, one
    // that cannot be read, or lies outside 0 ... 7, is told and leaves the
    // level as it was.
    void levelAtRestart_data()
    {
        QTest::addColumn<progress::LevelRead>("stored");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("told");
        QTest::newRow("4") << holding(4) << 4 << false;
        QTest::newRow("lower, 1") << holding(1) << 1 << false;
        QTest::newRow("nothing kept") << nothingKept() << 0 << false;
        QTest::newRow("unreadable") << unreadable() << 3 << true;
        QTest::newRow("-1") << holding(-1) << 3 << true;
        QTest::newRow("8") << holding(8) << 3 << true;
        QTest::newRow("9") << holding(9) << 3 << true;
    }
    void levelAtRestart()
    {
        QFETCH(progress::LevelRead, stored);
        QFETCH(int, level);
        QFETCH(bool, told);
        Game game(holding(3));
        game.laidOut(Mode::Adult, 1); // cleared before: no level-up
        game.puzzle.start(Seed);
        game.finish();
        QCOMPARE(game.puzzle.phase(), Phase::Ended);
        QCOMPARE(int(game.puzzle.level()), 3);

        game.store.next = stored;
        game.puzzle.restart();
        QCOMPARE(int(game.puzzle.level()), level);
        QCOMPARE(game.events.unreadable.size(), told ? 1 : 0);
        QCOMPARE(game.puzzle.childModeOpen(), level != 0);
        QVERIFY(game.store.writes.isEmpty());
    }

    // A level-up the store cannot keep stays for the rest of the run,
    // whatever the store gives at a restart: lower, nothing, or no level.
    void earnedLevelOutlivesAFailedSave_data()
    {
        QTest::addColumn<progress::LevelRead>("stored");
        QTest::addColumn<bool>("told");
        QTest::newRow("still 0") << holding(0) << false;
        QTest::newRow("nothing kept") << nothingKept() << false;
        QTest::newRow("unreadable") << unreadable() << true;
        QTest::newRow("-1") << holding(-1) << true;
        QTest::newRow("9") << holding(9) << true;
    }
    void earnedLevelOutlivesAFailedSave()
    {
        QFETCH(progress::LevelRead, stored);
        QFETCH(bool, told);
        Game game(holding(0));
        game.store.writable = false;
        game.laidOut(Mode::Adult, 1);
        game.puzzle.start(Seed);
        game.finish();
        QCOMPARE(int(game.puzzle.level()), 1);
        // Kept at once, and tried again as that game ends: told once.
        QCOMPARE(game.store.writes, (QList<int>{1, 1}));
        QCOMPARE(game.events.notSaved.size(), 1);
        QCOMPARE(game.events.notSaved[0].path, StorePath);
        QVERIFY(!game.events.notSaved[0].reason.isEmpty());

        game.store.next = stored;
        game.puzzle.restart();
        QCOMPARE(int(game.puzzle.level()), 1);
        QCOMPARE(game.events.unreadable.size(), told ? 1 : 0);
        QVERIFY(game.puzzle.childModeOpen());
        game.puzzle.chooseMode(Mode::Adult);
        QVERIFY(game.puzzle.thumbnailShown(2));
        QVERIFY(!game.puzzle.thumbnailShown(3));
    }

    // A save that failed is tried again, without a word, as its own game
    // ends and when the next game ends, however it ends; and once more
    // when the player leaves, with the message if it fails then too. A
    // save that worked is not repeated.
    void failedSaveTriedAgain_data()
    {
        QTest::addColumn<bool>("writableAtLevelUp");
        QTest::addColumn<bool>("writableAtNextEnd");
        QTest::addColumn<bool>("writableAtLeaving");
        QTest::addColumn<Ending>("nextEnding");
        QTest::addColumn<QList<int>>("writes");
        QTest::addColumn<int>("told");
        QTest::addColumn<int>("held");
        const std::pair<const char *, Ending> endings[] = {
            {"finished", Ending::Finished},
            {"timed out", Ending::TimedOut},
        };
        for (const auto &[name, ending] : endings) {
            QTest::addRow("saved at once, next %s", name)
                << true << true << true << ending << QList<int>{1} << 0 << 1;
            QTest::addRow("failing throughout, next %s", name)
                << false << false << false << ending << QList<int>{1, 1, 1, 1} << 2 << 0;
            QTest::addRow("works at the next end, next %s", name)
                << false << true << true << ending << QList<int>{1, 1, 1} << 1 << 1;
            QTest::addRow("works at leaving, next %s", name)
                << false << false << true << ending << QList<int>{1, 1, 1, 1} << 1 << 1;
        }
    }
    void failedSaveTriedAgain()
    {
        QFETCH(bool, writableAtLevelUp);
        QFETCH(bool, writableAtNextEnd);
        QFETCH(bool, writableAtLeaving);
        QFETCH(Ending, nextEnding);
        QFETCH(QList<int>, writes);
        QFETCH(int, told);
        QFETCH(int, held);
        Game game(holding(0));
        game.store.writable = writableAtLevelUp;
        game.laidOut(Mode::Adult, 1);
        game.puzzle.start(Seed);
        game.finish();
        QCOMPARE(game.events.notSaved.size(), writableAtLevelUp ? 0 : 1);
        game.puzzle.restart();

        // A game with no level-up of its own.
        game.laidOut(nextEnding == Ending::Finished ? Mode::Child : Mode::Adult, 1);
        game.puzzle.start(Seed);
        game.puzzle.tick();
        QCOMPARE(game.store.writes.size(), writableAtLevelUp ? 1 : 2); // nothing while it is played
        game.store.writable = writableAtNextEnd;
        if (nextEnding == Ending::Finished)
            game.finish();
        else
            game.tickUntilEnded();
        QCOMPARE(game.puzzle.phase(), Phase::Ended);
        QCOMPARE(game.events.notSaved.size(), writableAtLevelUp ? 0 : 1);

        game.store.writable = writableAtLeaving;
        game.puzzle.leave();
        QCOMPARE(game.store.writes, writes);
        QCOMPARE(game.events.notSaved.size(), told);
        QCOMPARE(game.store.held, held);
        QCOMPARE(int(game.puzzle.level()), 1);
    }

    // The five phases in order, each moved on by its own call, round
    // again after the restart; the clock runs only while playing.
    void phasesInOrder_data()
    {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<Ending>("ending");
        QTest::newRow("adult, finished") << Mode::Adult << Ending::Finished;
        QTest::newRow("adult, timed out") << Mode::Adult << Ending::TimedOut;
        QTest::newRow("child, finished") << Mode::Child << Ending::Finished;
        QTest::newRow("child, stopped at 9999") << Mode::Child << Ending::TimedOut;
    }
    void phasesInOrder()
    {
        QFETCH(Mode, mode);
        QFETCH(Ending, ending);
        Game game(holding(2));
        Puzzle &p = game.puzzle;
        for (int round = 0; round < 2; ++round) {
            QCOMPARE(p.phase(), Phase::ChoosingMode);
            QCOMPARE(p.pieceCount(), 0);
            p.chooseMode(mode);
            QCOMPARE(p.phase(), Phase::ChoosingPicture);
            QCOMPARE(p.mode(), mode);
            // Another picture the second time: a child's puzzle the clock
            // stopped would come back in play.
            const int picture = 2 - round;
            p.choosePicture(picture);
            QCOMPARE(p.phase(), Phase::LaidOut);
            QCOMPARE(p.chosenPicture(), PictureId(picture));
            QCOMPARE(p.pieceCount(), mode == Mode::Adult ? 25 : 9);
            QVERIFY(!p.clockRunning());
            p.start(Seed);
            QCOMPARE(p.phase(), Phase::Playing);
            QVERIFY(p.clockRunning());
            p.tick();
            for (int i = 1; i < p.pieceCount(); ++i)
                game.carryHome(i);
            QCOMPARE(p.phase(), Phase::Playing);
            if (ending == Ending::Finished)
                game.carryHome(p.pieceCount());
            else
                game.tickUntilEnded();
            QCOMPARE(p.phase(), Phase::Ended);
            QVERIFY(!p.clockRunning());
            p.restart();
        }
        QCOMPARE(p.phase(), Phase::ChoosingMode);
    }

    // Calls out of turn change nothing at all: a picture the mode does not
    // offer or offered before the mode, a second picture, Start before a
    // picture or a second Start, a restart before the end, a mode choice
    // once one is made, a tick while the clock is off, a piece taken up
    // before Start or after the end.
    void callOutOfTurn_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<Phase>("at");
        QTest::addColumn<QString>("call");
        struct Row {
            int level;
            Phase at;
            const char *call;
        };
        const Row rows[] = {
            {1, Phase::ChoosingMode, "picture 1"},
            {1, Phase::ChoosingPicture, "picture 3"},
            {1, Phase::ChoosingPicture, "picture 0"},
            {7, Phase::ChoosingPicture, "picture 8"},
            {1, Phase::LaidOut, "picture 2"},
            {1, Phase::Playing, "picture 2"},
            {1, Phase::Ended, "picture 2"},
            {1, Phase::ChoosingMode, "start"},
            {1, Phase::ChoosingPicture, "start"},
            {1, Phase::Playing, "start"},
            {1, Phase::Ended, "start"},
            {1, Phase::ChoosingMode, "restart"},
            {1, Phase::ChoosingPicture, "restart"},
            {1, Phase::LaidOut, "restart"},
            {1, Phase::Playing, "restart"},
            {0, Phase::ChoosingMode, "child mode"},
            {1, Phase::ChoosingPicture, "child mode"},
            {1, Phase::LaidOut, "child mode"},
            {1, Phase::Playing, "child mode"},
            {1, Phase::Playing, "adult mode"},
            {1, Phase::Ended, "adult mode"},
            {1, Phase::ChoosingMode, "tick"},
            {1, Phase::LaidOut, "tick"},
            {1, Phase::Ended, "tick"},
            {1, Phase::LaidOut, "take up a piece"},
            {1, Phase::Ended, "take up a piece"},
        };
        for (const Row &row : rows)
            QTest::addRow("level %d, %s, %s", row.level, nameOf(row.at), row.call)
                << row.level << row.at << QString::fromLatin1(row.call);
    }
    void callOutOfTurn()
    {
        QFETCH(int, level);
        QFETCH(Phase, at);
        QFETCH(QString, call);
        Game game(holding(level));
        Puzzle &p = game.puzzle;
        if (at != Phase::ChoosingMode)
            p.chooseMode(Mode::Adult);
        if (at == Phase::LaidOut || at == Phase::Playing || at == Phase::Ended)
            p.choosePicture(1);
        if (at == Phase::Playing || at == Phase::Ended) {
            p.start(Seed);
            p.tick();
            game.carryHome(1);
        }
        if (at == Phase::Ended)
            game.finish();
        QCOMPARE(p.phase(), at);
        const QString before = describe(game);

        if (call.startsWith(QLatin1String("picture ")))
            p.choosePicture(call.mid(8).toInt());
        else if (call == QLatin1String("start"))
            p.start(Seed + 1000);
        else if (call == QLatin1String("restart"))
            p.restart();
        else if (call == QLatin1String("child mode"))
            p.chooseMode(Mode::Child);
        else if (call == QLatin1String("adult mode"))
            p.chooseMode(Mode::Adult);
        else if (call == QLatin1String("tick"))
            p.tick();
        else if (call == QLatin1String("take up a piece")) {
            // Piece 1 is home after Start; piece 2 is free until the end.
            const int i = at == Phase::LaidOut ? 1 : 2;
            p.takeUp(i, 0, 0);
            QCOMPARE(p.carried(), 0);
            p.carry(i, 600, 600);
            p.drop(i);
        } else
            QFAIL(qPrintable(call));
        QCOMPARE(describe(game), before);
    }

    // Each piece counts once: one piece taken home again and again, or let
    // go there twice, is one piece home, and the game goes on until the
    // last different piece is home.
    void eachPieceCountsOnce_data()
    {
        QTest::addColumn<Mode>("mode");
        QTest::newRow("adult") << Mode::Adult;
        QTest::newRow("child") << Mode::Child;
    }
    void eachPieceCountsOnce()
    {
        QFETCH(Mode, mode);
        Game game(holding(1));
        Puzzle &p = game.puzzle;
        game.laidOut(mode, 1);
        p.start(Seed);
        const int n = p.pieceCount();
        for (int again = 0; again < n; ++again) {
            game.carryHome(1);
            p.drop(1);
        }
        QCOMPARE(p.piecesHome(), 1);
        QCOMPARE(p.phase(), Phase::Playing);
        for (int i = 2; i < n; ++i) {
            game.carryHome(i);
            game.carryHome(i);
        }
        QCOMPARE(p.piecesHome(), n - 1);
        QCOMPARE(p.phase(), Phase::Playing);
        QVERIFY(game.events.finishedWith.isEmpty());
        QCOMPARE(p.result().kind, Result::Kind::None);

        game.carryHome(n);
        QCOMPARE(p.piecesHome(), n);
        QCOMPARE(p.phase(), Phase::Ended);
        QCOMPARE(game.events.finishedWith, QList<bool>{false}); // picture 1 was cleared before
    }

    // After the end every piece stays put, and releasing one again runs
    // the end steps again for nothing: no second level-up, no second save,
    // no second "finished", the result and the clock as they were.
    void releaseAfterTheEnd_data()
    {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("levelUp");
        QTest::newRow("adult, level-up") << Mode::Adult << 0 << true;
        QTest::newRow("adult, older picture") << Mode::Adult << 2 << false;
        QTest::newRow("child") << Mode::Child << 1 << false;
    }
    void releaseAfterTheEnd()
    {
        QFETCH(Mode, mode);
        QFETCH(int, level);
        QFETCH(bool, levelUp);
        Game game(holding(level));
        Puzzle &p = game.puzzle;
        game.laidOut(mode, 1);
        p.start(Seed);
        for (int second = 0; second < 5; ++second)
            p.tick();
        game.finish();
        QCOMPARE(game.events.finishedWith, QList<bool>{levelUp});
        QCOMPARE(int(p.level()), levelUp ? level + 1 : level);
        QCOMPARE(game.store.writes.size(), levelUp ? 1 : 0);
        const QString ended = describe(game);

        for (int i = 1; i <= p.pieceCount(); ++i) {
            p.drop(i);
            p.takeUp(i, 0, 0);
            p.carry(i, 3000, 600);
            p.drop(i);
        }
        p.tick();
        QCOMPARE(describe(game), ended);
    }

    // The clock's first value by mode and level, and its end: the adult's
    // time runs out on the tick that shows 0; with no limit (the adult at
    // level 7, the child) the tick that shows 9999 ends the game. Either
    // way every piece stays where it lies and the clock stops.
    void clock_data()
    {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("ticks"); // to the tick that ends the game
        QTest::addColumn<int>("last");
        QTest::addColumn<bool>("timeUp");
        const int limits[] = {110, 100, 90, 80, 70, 70, 50};
        for (int level = 0; level <= 6; ++level)
            QTest::addRow("adult, level %d", level)
                << Mode::Adult << level << limits[level] << limits[level] + 1 << 0 << true;
        QTest::newRow("adult, level 7") << Mode::Adult << 7 << 1 << 9999 << 9999 << false;
        QTest::newRow("child, level 1") << Mode::Child << 1 << 0 << 10000 << 9999 << false;
        QTest::newRow("child, level 7") << Mode::Child << 7 << 0 << 10000 << 9999 << false;
    }
    void clock()
    {
        QFETCH(Mode, mode);
        QFETCH(int, level);
        QFETCH(int, first);
        QFETCH(int, ticks);
        QFETCH(int, last);
        QFETCH(bool, timeUp);
        Game game(holding(level));
        Puzzle &p = game.puzzle;
        game.laidOut(mode, 1);
        p.start(Seed);
        QCOMPARE(int(p.nextClockValue()), first);
        QCOMPARE(p.clockDisplay().kind, ClockDisplay::Kind::Caption);
        p.tick();
        QCOMPARE(p.clockDisplay().kind, ClockDisplay::Kind::Seconds);
        QCOMPARE(int(p.clockDisplay().seconds), first);
        for (int tick = 2; tick < ticks; ++tick)
            p.tick();
        QCOMPARE(p.phase(), Phase::Playing);
        QCOMPARE(game.events.timeUps, 0);
        QList<QPointF> where;
        for (int i = 1; i <= p.pieceCount(); ++i) {
            QVERIFY(!p.piece(i).fixed);
            where << QPointF(p.piece(i).left, p.piece(i).top);
        }

        p.tick();
        QCOMPARE(int(p.clockDisplay().seconds), last);
        QCOMPARE(p.phase(), Phase::Ended);
        QVERIFY(!p.clockRunning());
        QCOMPARE(game.events.timeUps, timeUp ? 1 : 0);
        QCOMPARE(p.result().kind, Result::Kind::None);
        QCOMPARE(int(p.level()), level);
        for (int i = 1; i <= p.pieceCount(); ++i) {
            QVERIFY(p.piece(i).fixed);
            QVERIFY(!p.piece(i).home);
            QCOMPARE(QPointF(p.piece(i).left, p.piece(i).top), where[i - 1]);
        }
        const QString ended = describe(game);
        p.tick();
        QCOMPARE(describe(game), ended);
    }
};

QTEST_APPLESS_MAIN(TestPuzzle)
#include "tst_puzzle.moc"
