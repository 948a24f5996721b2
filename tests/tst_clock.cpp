// The clock: what Label1 shows tick by tick, the time-out that freezes the
// board in the adult mode, and the stop at 9999 when the clock counts up.
#include "support/Harness.h"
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
    playgamen &g = h.openGame();
    std::vector<Spot> homes = layOut(g, child, 1);
    QTest::mouseClick(g.Command3.widget(), Qt::LeftButton);
    return homes;
}

} // namespace

class TestClock : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        Module1::level = 0;
    }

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
        playgamen &g = h.game();
        PlaygamenProbe p(g);
        QCOMPARE(g.Label1.Caption(), QStringLiteral("残り時間")); // nothing shown before the first tick

        for (int tick = 1; tick <= limit; ++tick) {
            g.Timer1.tickForTest();
            QCOMPARE(g.Label1.Caption(), QString::number(limit - tick + 1));
            // Between ticks the counter holds what the next tick shows.
            QCOMPARE(int(p.timeCount()), limit - tick);
            QCOMPARE(g.Timer1.Enabled(), true);
            QCOMPARE(g.Command4.Enabled(), false);
        }
        for (int i = 1; i <= 25; ++i)
            QCOMPARE(p.pieceLocked(i), False);

        g.Timer1.tickForTest(); // tick limit + 1 shows 0: time is up
        QCOMPARE(g.Label1.Caption(), QStringLiteral("0"));
        QCOMPARE(p.timeCount(), Integer(-1));
        for (int i = 1; i <= 25; ++i)
            QCOMPARE(p.pieceLocked(i), True);
        QCOMPARE(p.dragging(), False);
        QCOMPARE(p.placedCount(), Integer(0));
        QCOMPARE(g.Timer1.Enabled(), false);
        QCOMPARE(g.Command4.Enabled(), true);
        QCOMPARE(g.Label2.Caption(), QString());
        QCOMPARE(int(Module1::level), level);

        // The clock is off: nothing more is shown or counted.
        g.Timer1.tickForTest();
        QCOMPARE(g.Label1.Caption(), QStringLiteral("0"));
        QCOMPARE(p.timeCount(), Integer(-1));

        // A frozen piece is not picked up even on its own cell.
        const Integer i = 13;
        g.Picture2_MouseDown(i, 1, 0, 0, 0);
        QCOMPARE(p.dragging(), False);
        g.Picture2_MouseUp(i, 1, 0, 0, 0);
        QCOMPARE(p.placedCount(), Integer(0));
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
        playgamen &g = h.game();
        PlaygamenProbe p(g);
        const int ticks = 9999 - first + 1; // 9999 for the adult, 10000 for the child

        for (int tick = 1; tick < ticks; ++tick) {
            g.Timer1.tickForTest();
            QCOMPARE(g.Label1.Caption(), QString::number(first + tick - 1));
            QCOMPARE(int(p.timeCount()), first + tick);
            QCOMPARE(g.Timer1.Enabled(), true);
            QCOMPARE(g.Command4.Enabled(), false);
        }
        for (int i = 1; i <= piecesOf(child); ++i)
            QCOMPARE(p.pieceLocked(i), False);

        g.Timer1.tickForTest();
        QCOMPARE(g.Label1.Caption(), QStringLiteral("9999"));
        QCOMPARE(p.timeCount(), Integer(10000));
        for (int i = 1; i <= piecesOf(child); ++i)
            QCOMPARE(p.pieceLocked(i), True);
        // Only the pieces of this puzzle: a child game leaves the rest alone.
        for (int i = piecesOf(child) + 1; i <= 25; ++i)
            QCOMPARE(p.pieceLocked(i), False);
        QCOMPARE(p.dragging(), False);
        QCOMPARE(p.placedCount(), Integer(0));
        QCOMPARE(g.Timer1.Enabled(), false);
        QCOMPARE(g.Command4.Enabled(), true);
        QCOMPARE(g.Label2.Caption(), QString());
        QCOMPARE(int(Module1::level), level);

        g.Timer1.tickForTest();
        QCOMPARE(g.Label1.Caption(), QStringLiteral("9999"));
        QCOMPARE(p.timeCount(), Integer(10000));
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
        playgamen &g = h.game();
        PlaygamenProbe p(g);
        for (int tick = 1; tick < ticksToEnd; ++tick)
            g.Timer1.tickForTest();
        QCOMPARE(g.Timer1.Enabled(), true);

        const Integer i = 1;
        PictureBox &box = g.Picture2(i);
        QWidget *w = box.widget();
        box.Move(6000, 6500); // well away from its cell
        const QPoint grab(10, 10);
        QTest::mousePress(w, Qt::LeftButton, {}, grab);
        QCOMPARE(p.dragging(), True);
        // Carry it to just beside its cell: the grabbed point goes where
        // the cell's corner plus the grab would be, and a little off.
        const QPoint nearHome(int(std::lround(homes[i].x / 15.0)) + grab.x() + 2,
                              int(std::lround(homes[i].y / 15.0)) + grab.y() - 1);
        moveHeld(w, nearHome - w->pos());
        QVERIFY(std::fabs(box.Left() - homes[i].x) < 100);
        QVERIFY(std::fabs(box.Top() - homes[i].y) < 100);
        QVERIFY(box.Left() != homes[i].x || box.Top() != homes[i].y);
        const Single left = box.Left();
        const Single top = box.Top();

        g.Timer1.tickForTest();
        QCOMPARE(g.Label1.Caption(), lastShown);
        QCOMPARE(g.Timer1.Enabled(), false);
        QCOMPARE(p.dragging(), False);
        QCOMPARE(p.pieceLocked(1), True);

        moveHeld(w, QPoint(300, -120));
        moveHeld(w, QPoint(-40, 90));
        QCOMPARE(box.Left(), left);
        QCOMPARE(box.Top(), top);
        QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(-40, 90));
        QCOMPARE(box.Left(), left);
        QCOMPARE(box.Top(), top);
        QCOMPARE(p.pieceLocked(1), True);
        QCOMPARE(p.placedCount(), Integer(0));
        QCOMPARE(p.dragging(), False);
        QCOMPARE(g.Label2.Caption(), QString());
        QCOMPARE(g.Label1.Caption(), lastShown);
        QCOMPARE(g.Command4.Enabled(), true);
        QCOMPARE(int(Module1::level), level);
    }
};

QTEST_MAIN(TestClock)
#include "tst_clock.moc"
