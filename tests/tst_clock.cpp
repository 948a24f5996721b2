// The clock: what it shows tick by tick, the time-out that freezes the
// board in the adult mode, and the stop at 9999 when the clock counts up.
#include "support/Harness.h"
#include "support/LoadedPieces.h"
#include "support/Pieces.h"

#include <QtTest>

#include <cmath>
#include <vector>

using namespace platform;

namespace {

// A game at the given level, picture 1 chosen and started.
std::vector<Spot> startGame(Harness &h, bool child, int level)
{
    if (level != 0)
        h.writeProgress(QByteArray::number(level) + "\r\n");
    GameWindow &g = h.openGame();
    std::vector<Spot> homes = layOut(g, child, 1);
    g.seedForStart = [] { return TestSeed; };
    QTest::mouseClick(g.startButton.widget(), Qt::LeftButton);
    return homes;
}

// The clock has ended the game: nothing carried or counted, the clock
// off, "はじめから" on, no result, the level as it was.
void checkEndedByTheClock(GameWindow &g, int level)
{
    QCOMPARE(g.puzzle().carried(), 0);
    QCOMPARE(g.puzzle().piecesHome(), 0);
    QCOMPARE(g.clockTimer.isEnabled(), false);
    QCOMPARE(g.restartButton.isEnabled(), true);
    QCOMPARE(g.resultLabel.text(), QString());
    QCOMPARE(int(g.puzzle().level()), level);
}

} // namespace

class TestClock : public QObject {
    Q_OBJECT

private slots:
    // Counting down: the first tick shows the limit, each tick one less,
    // and the tick that shows 0 ends the game with every piece frozen.
    void countdown_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("limit");
        QTest::newRow("level 0") << 0 << 110;
        QTest::newRow("level 1") << 1 << 100;
        QTest::newRow("level 3") << 3 << 80;
        QTest::newRow("level 4") << 4 << 70;
        QTest::newRow("level 5") << 5 << 70;
        QTest::newRow("level 6") << 6 << 50;
    }
    void countdown()
    {
        QFETCH(int, level);
        QFETCH(int, limit);
        Harness h;
        startGame(h, false, level);
        GameWindow &g = h.game();
        const Puzzle &p = g.puzzle();
        QCOMPARE(g.clockLabel.text(), QStringLiteral("残り時間")); // nothing shown before the first tick

        for (int tick = 1; tick <= limit; ++tick) {
            g.clockTimer.tickForTest();
            QCOMPARE(g.clockLabel.text(), QString::number(limit - tick + 1));
            // Between ticks the counter holds what the next tick shows.
            QCOMPARE(int(p.nextClockValue()), limit - tick);
            QCOMPARE(g.clockTimer.isEnabled(), true);
            QCOMPARE(g.restartButton.isEnabled(), false);
        }
        for (int i = 1; i <= 25; ++i)
            QCOMPARE(p.piece(i).fixed, false);

        g.clockTimer.tickForTest(); // tick limit + 1 shows 0: time is up
        QCOMPARE(g.clockLabel.text(), QStringLiteral("0"));
        QCOMPARE(int(p.nextClockValue()), -1);
        for (int i = 1; i <= 25; ++i)
            QCOMPARE(p.piece(i).fixed, true);
        checkEndedByTheClock(g, level);
        if (QTest::currentTestFailed())
            return;

        // The clock is off: nothing more is shown or counted.
        g.clockTimer.tickForTest();
        QCOMPARE(g.clockLabel.text(), QStringLiteral("0"));
        QCOMPARE(int(p.nextClockValue()), -1);

        // A frozen piece is not picked up even on its own cell.
        const int i = 13;
        g.pickUp(i, 0, 0);
        QCOMPARE(p.carried(), 0);
        g.drop(i);
        QCOMPARE(p.piecesHome(), 0);
    }

    // Counting up (adult at level 7 from 1, child from 0): no time-out on
    // the way, and the tick that shows 9999 stops the clock and fixes
    // every piece of the puzzle.
    void countUp_data()
    {
        QTest::addColumn<bool>("child");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("first");
        QTest::newRow("adult, level 7") << false << 7 << 1;
        QTest::newRow("child, level 1") << true << 1 << 0;
        QTest::newRow("child, level 7") << true << 7 << 0;
    }
    void countUp()
    {
        QFETCH(bool, child);
        QFETCH(int, level);
        QFETCH(int, first);
        Harness h;
        startGame(h, child, level);
        GameWindow &g = h.game();
        const Puzzle &p = g.puzzle();
        const int ticks = 9999 - first + 1; // 9999 for the adult, 10000 for the child

        for (int tick = 1; tick < ticks; ++tick) {
            g.clockTimer.tickForTest();
            QCOMPARE(g.clockLabel.text(), QString::number(first + tick - 1));
            QCOMPARE(int(p.nextClockValue()), first + tick);
            QCOMPARE(g.clockTimer.isEnabled(), true);
            // A child may go back to the pictures while playing; a grown-up plays on.
            QCOMPARE(g.restartButton.isEnabled(), child);
        }
        for (int i = 1; i <= piecesOf(child); ++i)
            QCOMPARE(p.piece(i).fixed, false);

        g.clockTimer.tickForTest();
        QCOMPARE(g.clockLabel.text(), QStringLiteral("9999"));
        QCOMPARE(int(p.nextClockValue()), 10000);
        for (int i = 1; i <= piecesOf(child); ++i)
            QCOMPARE(p.piece(i).fixed, true);
        checkEndedByTheClock(g, level);
        if (QTest::currentTestFailed())
            return;

        g.clockTimer.tickForTest();
        QCOMPARE(g.clockLabel.text(), QStringLiteral("9999"));
        QCOMPARE(int(p.nextClockValue()), 10000);

        // Only the pieces of this puzzle were frozen: after a restart a
        // grown-up's game has all its 25 pieces free to carry.
        QCOMPARE(loadedPieces(g), piecesOf(child));
        QTest::mouseClick(g.restartButton.widget(), Qt::LeftButton);
        layOut(g, false, 1);
        g.start(TestSeed);
        QCOMPARE(loadedPieces(g), 25);
        for (int i = 1; i <= 25; ++i)
            QCOMPARE(p.piece(i).fixed, false);
        g.pickUp(25, 0, 0);
        QCOMPARE(p.carried(), 25);
    }

    // The clock ends the game while a piece is carried (with the real
    // mouse): the piece stops where it is, further moves leave it there,
    // and the release does not snap it even right beside its cell.
    void endWhileCarrying_data()
    {
        QTest::addColumn<bool>("child");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("ticksToEnd");
        QTest::addColumn<QString>("lastShown");
        QTest::newRow("adult time-out") << false << 0 << 111 << QStringLiteral("0");
        QTest::newRow("adult level 7 stop") << false << 7 << 9999 << QStringLiteral("9999");
        QTest::newRow("child stop") << true << 1 << 10000 << QStringLiteral("9999");
    }
    void endWhileCarrying()
    {
        QFETCH(bool, child);
        QFETCH(int, level);
        QFETCH(int, ticksToEnd);
        QFETCH(QString, lastShown);
        Harness h;
        const std::vector<Spot> homes = startGame(h, child, level);
        GameWindow &g = h.game();
        const Puzzle &p = g.puzzle();
        for (int tick = 1; tick < ticksToEnd; ++tick)
            g.clockTimer.tickForTest();
        QCOMPARE(g.clockTimer.isEnabled(), true);

        const int i = 1;
        carryPieceTo(g, i, {6000, 6500}); // well away from its cell
        PictureBox &box = g.pieces[i];
        QWidget *w = box.widget();
        QCOMPARE(box.left(), 6000.0f);
        QCOMPARE(box.top(), 6500.0f);
        const QPoint grab(10, 10);
        QTest::mousePress(w, Qt::LeftButton, {}, grab);
        QCOMPARE(p.carried(), 1);
        // Carry it to just beside its cell: the grabbed point goes where
        // the cell's corner plus the grab would be, and a little off.
        const QPoint nearHome(int(std::lround(homes[i].x / 15.0)) + grab.x() + 2,
                              int(std::lround(homes[i].y / 15.0)) + grab.y() - 1);
        moveHeld(w, nearHome - w->pos());
        QVERIFY(std::fabs(box.left() - homes[i].x) < 100);
        QVERIFY(std::fabs(box.top() - homes[i].y) < 100);
        QVERIFY(box.left() != homes[i].x || box.top() != homes[i].y);
        const Twips left = box.left();
        const Twips top = box.top();

        g.clockTimer.tickForTest();
        QCOMPARE(g.clockLabel.text(), lastShown);
        QCOMPARE(g.clockTimer.isEnabled(), false);
        QCOMPARE(p.carried(), 0);
        QCOMPARE(p.piece(1).fixed, true);

        moveHeld(w, QPoint(300, -120));
        moveHeld(w, QPoint(-40, 90));
        QCOMPARE(box.left(), left);
        QCOMPARE(box.top(), top);
        QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(-40, 90));
        QCOMPARE(box.left(), left);
        QCOMPARE(box.top(), top);
        QCOMPARE(p.piece(1).fixed, true);
        QCOMPARE(p.piecesHome(), 0);
        QCOMPARE(p.carried(), 0);
        QCOMPARE(g.resultLabel.text(), QString());
        QCOMPARE(g.clockLabel.text(), lastShown);
        QCOMPARE(g.restartButton.isEnabled(), true);
        QCOMPARE(int(p.level()), level);
    }
};

QTEST_MAIN(TestClock)
#include "tst_clock.moc"
