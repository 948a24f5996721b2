// Playing a puzzle: Start throwing the pieces about and setting the clock,
// and carrying pieces with the mouse until they snap into their cells.
#include "support/Harness.h"
#include "support/Pieces.h"

#include <QtTest>

#include <cmath>
#include <limits>
#include <vector>

using namespace platform;

namespace {

// Where a piece lies among its parent's children: 0 is the back.
int stackPlace(const GameWindow &g, Integer i)
{
    QWidget *w = g.pieces[i].widget();
    return int(w->parentWidget()->children().indexOf(w));
}

// Every float the clock can have given between two readings of it.
std::vector<float> clockValuesBetween(float from, float to)
{
    std::vector<float> values;
    for (float s = from; s <= to && values.size() < 100000;
         s = std::nextafter(s, std::numeric_limits<float>::infinity()))
        values.push_back(s);
    return values;
}

// The layout that a seed gives: two draws per piece, pieces in index
// order, the first draw of each pair for the left edge. The product is
// formed in double so that its floor stays below the multiplier.
std::vector<Spot> layoutOfSeed(float seed, int n, double a, double b)
{
    seedRandom(seed);
    std::vector<Spot> spots(n + 1, Spot{0, 0});
    for (int i = 1; i <= n; ++i) {
        const double x = std::floor(double(nextRandom()) * a) + 1;
        const double y = std::floor(double(nextRandom()) * b) + 1500;
        spots[i] = {Twips(x), Twips(y)};
    }
    return spots;
}

// A game played until the clock's next tick would show `next`, then
// started over: the window waits for a mode again and the clock stays at
// `next`. The game counts up (adult at level 7, in memory only), is
// finished before Start and ended by a click on a piece after the ticks.
bool leaveClockAt(GameWindow &g, int next)
{
    GameWindowProbe p(g);
    p.level() = 7;
    layOut(g, false);
    for (int i = 1; i <= 25; ++i)
        clickPiece(g, Integer(i));
    g.start();
    for (int tick = 1; tick < next; ++tick)
        g.clockTimer.tickForTest();
    clickPiece(g, 1); // the end steps again: the clock stops
    if (p.nextClockValue() != next || g.clockTimer.isEnabled() || !g.restartButton.isEnabled())
        return false;
    g.restart();
    return p.nextClockValue() == next && !g.pieces.exists(1) && g.adultButton.isEnabled();
}

} // namespace

class TestPlay : public QObject {
    Q_OBJECT

private slots:
    // Start throws every piece, fixed ones too, into the mode's ranges, and
    // the places are exactly the generator's draws after seeding it from
    // the clock. Start reads the clock itself, so we bracket it with two
    // readings and accept any seed between them: one of them must give
    // the very layout on the board, piece by piece.
    void scatter_data()
    {
        QTest::addColumn<bool>("child");
        QTest::addColumn<double>("A");
        QTest::addColumn<double>("B");
        QTest::newRow("adult") << false << 7449.0 << 5730.0;
        QTest::newRow("child") << true << 5730.0 << 4775.0;
    }
    void scatter()
    {
        QFETCH(bool, child);
        QFETCH(double, A);
        QFETCH(double, B);
        Harness h;
        if (child)
            h.writeProgress("1\r\n");
        GameWindow &g = h.openGame();
        GameWindowProbe p(g);
        const std::vector<Spot> homes = layOut(g, child);
        const int n = piecesOf(child);

        // Piece 2 is fixed by a click before Start.
        QTest::mouseClick(g.pieces[2].widget(), Qt::LeftButton);
        QCOMPARE(p.pieceFixed(2), true);
        QCOMPARE(p.piecesHome(), Integer(1));

        const float before = secondsSinceMidnight();
        QTest::mouseClick(g.startButton.widget(), Qt::LeftButton);
        const float after = secondsSinceMidnight();
        if (after < before)
            QSKIP("the clock passed midnight during Start");

        for (int i = 1; i <= n; ++i) {
            const Twips left = g.pieces[Integer(i)].left();
            const Twips top = g.pieces[Integer(i)].top();
            QVERIFY2(left >= 1 && left <= A, qPrintable(QStringLiteral("piece %1 left %2").arg(i).arg(left)));
            QVERIFY2(top >= 1500 && top <= B + 1499, qPrintable(QStringLiteral("piece %1 top %2").arg(i).arg(top)));
            QCOMPARE(left, std::floor(left));
            QCOMPARE(top, std::floor(top));
        }

        bool matched = false;
        for (float seed : clockValuesBetween(before, after)) {
            const std::vector<Spot> expected = layoutOfSeed(seed, n, A, B);
            bool same = true;
            for (int i = 1; i <= n && same; ++i)
                same = g.pieces[Integer(i)].left() == expected[i].x && g.pieces[Integer(i)].top() == expected[i].y;
            matched = matched || same;
        }
        QVERIFY2(matched, "the layout is not the generator's draws for any clock value during Start");

        // Thrown or not, the piece fixed before Start stays fixed and the
        // others stay free; nothing else was counted.
        for (int i = 1; i <= n; ++i)
            QCOMPARE(p.pieceFixed(i), i == 2);
        QCOMPARE(p.piecesHome(), Integer(1));
        const Spot thrown{g.pieces[2].left(), g.pieces[2].top()};
        QVERIFY(thrown.x != homes[2].x || thrown.y != homes[2].y);
        QTest::mousePress(g.pieces[2].widget(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(p.carrying(), false);
        moveHeld(g.pieces[2].widget(), QPoint(60, 60));
        QTest::mouseRelease(g.pieces[2].widget(), Qt::LeftButton, {}, QPoint(60, 60));
        QCOMPARE(g.pieces[2].left(), thrown.x);
        QCOMPARE(g.pieces[2].top(), thrown.y);
        QCOMPARE(p.piecesHome(), Integer(1));

        QCOMPARE(g.startButton.isEnabled(), false);
        QVERIFY(!g.startButton.widget()->isEnabled());
        QCOMPARE(g.clockTimer.isEnabled(), true);
        QCOMPARE(g.restartButton.isEnabled(), false);
    }

    // nextRandom gives 24-bit fractions: its largest value is
    // (2^24 - 1) / 2^24, its smallest 0. Start seeds itself from the clock,
    // so a test cannot make it meet them; instead we look for the clock
    // readings that would (within the draws one Start uses) and work out
    // Start's layout for them: the thrown piece must still lie inside the
    // range, at its edge.
    void scatterAtRandomExtremes_data()
    {
        QTest::addColumn<int>("pieces");
        QTest::addColumn<double>("A");
        QTest::addColumn<double>("B");
        QTest::addColumn<bool>("largest");
        QTest::newRow("adult, largest draw") << 25 << 7449.0 << 5730.0 << true;
        QTest::newRow("adult, draw 0") << 25 << 7449.0 << 5730.0 << false;
        QTest::newRow("child, largest draw") << 9 << 5730.0 << 4775.0 << true;
        QTest::newRow("child, draw 0") << 9 << 5730.0 << 4775.0 << false;
    }
    void scatterAtRandomExtremes()
    {
        QFETCH(int, pieces);
        QFETCH(double, A);
        QFETCH(double, B);
        QFETCH(bool, largest);
        const float extreme = largest ? float(16777215.0 / 16777216.0) : 0.0f;
        QVERIFY(extreme < 1.0f);

        // Clock readings in milliseconds, as the time of day runs.
        float seed = -1;
        int draw = -1;
        for (int ms = 0; ms < 86400000 && draw < 0; ++ms) {
            const float reading = float(ms) / 1000.0f;
            seedRandom(reading);
            for (int k = 0; k < 2 * pieces; ++k) {
                const float r = nextRandom();
                if (!(r >= 0.0f && r < 1.0f))
                    QFAIL(qPrintable(QStringLiteral("nextRandom gave %1").arg(double(r))));
                if (r == extreme) {
                    seed = reading;
                    draw = k;
                    break;
                }
            }
        }
        QVERIFY2(draw >= 0, "no time of day makes nextRandom give this value during a Start");

        const std::vector<Spot> layout = layoutOfSeed(seed, pieces, A, B);
        const int piece = draw / 2 + 1;
        const bool forLeft = draw % 2 == 0;
        const Twips got = forLeft ? layout[piece].x : layout[piece].y;
        const Twips edge = forLeft ? Twips(largest ? A : 1) : Twips(largest ? B + 1499 : 1500);
        QCOMPARE(got, edge);
        // The same through the game's own number helpers, as Start does it.
        const double multiplier = forLeft ? A : B;
        const double offset = forLeft ? 1 : 1500;
        QCOMPARE(Twips(toInteger(std::floor(double(extreme) * multiplier) + offset)), edge);
        for (int i = 1; i <= pieces; ++i) {
            QVERIFY(layout[i].x >= 1 && layout[i].x <= A);
            QVERIFY(layout[i].y >= 1500 && layout[i].y <= B + 1499);
        }
    }

    // Start's clock value by mode and level; a level the table does not
    // know leaves it where an earlier game left it. The display waits for
    // the first tick.
    void startTimeLimit_data()
    {
        QTest::addColumn<bool>("child");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("expected");
        const int before = 1234; // where the earlier game leaves the clock
        const int limits[] = {110, 100, 90, 80, 70, 70, 50, 1};
        for (int level = 0; level <= 7; ++level)
            QTest::addRow("adult, level %d", level) << false << level << limits[level];
        QTest::newRow("adult, level 9") << false << 9 << before;
        QTest::newRow("adult, level -1") << false << -1 << before;
        QTest::newRow("child, level 1") << true << 1 << 0;
        QTest::newRow("child, level 7") << true << 7 << 0;
        QTest::newRow("child, level 9") << true << 9 << 0;
    }
    void startTimeLimit()
    {
        QFETCH(bool, child);
        QFETCH(int, level);
        QFETCH(int, expected);
        Harness h;
        GameWindow &g = h.openGame();
        GameWindowProbe p(g);
        QVERIFY(leaveClockAt(g, 1234));
        QCOMPARE(g.clockLabel.text(), QString());
        layOut(g, child);
        p.level() = Integer(level);

        g.start();

        QCOMPARE(int(p.nextClockValue()), expected);
        QCOMPARE(g.startButton.isEnabled(), false);
        QCOMPARE(g.clockTimer.isEnabled(), true);
        QCOMPARE(g.clockLabel.text(), QString()); // as the restart left it
        QCOMPARE(int(p.level()), level);
    }

    // After a restart that followed a puzzle finished before Start there
    // are no pieces: Start then touches nothing, starts no clock and only
    // switches itself off.
    void startWithoutPieces_data()
    {
        QTest::addColumn<bool>("child");
        QTest::newRow("adult") << false;
        QTest::newRow("child") << true;
    }
    void startWithoutPieces()
    {
        QFETCH(bool, child);
        Harness h;
        if (child)
            h.writeProgress("1\r\n");
        GameWindow &g = h.openGame();
        GameWindowProbe p(g);
        QVERIFY(leaveClockAt(g, 77));
        layOut(g, child);
        for (int i = 1; i <= piecesOf(child); ++i)
            clickPiece(g, Integer(i));
        QCOMPARE(g.restartButton.isEnabled(), true);
        QCOMPARE(g.startButton.isEnabled(), true);
        QTest::mouseClick(g.restartButton.widget(), Qt::LeftButton);
        QVERIFY(!g.pieces.exists(1));
        QCOMPARE(g.startButton.isEnabled(), true);
        QCOMPARE(p.nextClockValue(), Integer(77));
        const QStringList messagesBefore = h.messages;

        QTest::mouseClick(g.startButton.widget(), Qt::LeftButton);

        QCOMPARE(g.startButton.isEnabled(), false);
        QCOMPARE(g.clockTimer.isEnabled(), false);
        QCOMPARE(p.nextClockValue(), Integer(77));
        QCOMPARE(g.clockLabel.text(), QString());
        QCOMPARE(g.resultLabel.text(), QString());
        QCOMPARE(h.messages, messagesBefore);
        QCOMPARE(h.ends, 0);
        QCOMPARE(int(g.pieces.count()), 1); // the template alone
        QCOMPARE(g.adultButton.isEnabled(), true);
        QCOMPARE(g.restartButton.isEnabled(), false);
        g.clockTimer.tickForTest();
        QCOMPARE(g.clockLabel.text(), QString());
        QCOMPARE(p.nextClockValue(), Integer(77));
    }

    // A drop snaps when both distances to the piece's own cell are under
    // the tolerance (100 twips adult, 300 child); the piece then lies
    // exactly home, fixed, counted once, behind every free piece.
    void snapTolerance_data()
    {
        QTest::addColumn<bool>("child");
        QTest::addColumn<int>("piece");
        QTest::addColumn<float>("dx");
        QTest::addColumn<float>("dy");
        QTest::addColumn<bool>("snaps");
        QTest::newRow("adult, exactly home") << false << 13 << 0.f << 0.f << true;
        QTest::newRow("adult, 99 both") << false << 13 << 99.f << 99.f << true;
        QTest::newRow("adult, -99 both") << false << 7 << -99.f << -99.f << true;
        QTest::newRow("adult, 99 across") << false << 1 << 99.f << 0.f << true;
        QTest::newRow("adult, 99 down") << false << 25 << 0.f << 99.f << true;
        QTest::newRow("adult, -99 across 99 down") << false << 19 << -99.f << 99.f << true;
        QTest::newRow("adult, 99.875 both") << false << 13 << 99.875f << -99.875f << true;
        QTest::newRow("adult, 100 across") << false << 13 << 100.f << 0.f << false;
        QTest::newRow("adult, 100 down") << false << 13 << 0.f << 100.f << false;
        QTest::newRow("adult, -100 across") << false << 5 << -100.f << 0.f << false;
        QTest::newRow("adult, -100 down") << false << 21 << 0.f << -100.f << false;
        QTest::newRow("adult, 100 both") << false << 13 << 100.f << 100.f << false;
        QTest::newRow("adult, 99 across 100 down") << false << 13 << 99.f << 100.f << false;
        QTest::newRow("adult, 100 across 99 down") << false << 13 << 100.f << 99.f << false;
        QTest::newRow("adult, -100 across -99 down") << false << 13 << -100.f << -99.f << false;
        QTest::newRow("adult, 299 both") << false << 13 << 299.f << 299.f << false;
        QTest::newRow("child, exactly home") << true << 5 << 0.f << 0.f << true;
        QTest::newRow("child, 299 both") << true << 5 << 299.f << 299.f << true;
        QTest::newRow("child, -299 both") << true << 9 << -299.f << -299.f << true;
        QTest::newRow("child, 299 across") << true << 1 << 299.f << 0.f << true;
        QTest::newRow("child, -299 down") << true << 3 << 0.f << -299.f << true;
        QTest::newRow("child, 300 across") << true << 5 << 300.f << 0.f << false;
        QTest::newRow("child, 300 down") << true << 5 << 0.f << 300.f << false;
        QTest::newRow("child, -300 across") << true << 7 << -300.f << 0.f << false;
        QTest::newRow("child, -300 down") << true << 5 << 0.f << -300.f << false;
        QTest::newRow("child, 299 across 300 down") << true << 5 << 299.f << 300.f << false;
        QTest::newRow("child, 300 across -299 down") << true << 5 << 300.f << -299.f << false;
    }
    void snapTolerance()
    {
        QFETCH(bool, child);
        QFETCH(int, piece);
        QFETCH(float, dx);
        QFETCH(float, dy);
        QFETCH(bool, snaps);
        Harness h;
        if (child)
            h.writeProgress("1\r\n");
        GameWindow &g = h.openGame();
        GameWindowProbe p(g);
        const std::vector<Spot> homes = layOut(g, child);
        g.start();
        const auto i = Integer(piece);
        // One other piece is fixed already, so the count must go from 1 to 2.
        const auto other = Integer(piece == 2 ? 3 : 2);
        g.pieces[other].move(homes[other].x, homes[other].y);
        clickPiece(g, other);
        QCOMPARE(p.piecesHome(), Integer(1));

        PictureBox &box = g.pieces[i];
        box.move(homes[i].x + dx, homes[i].y + dy);
        g.pickUp(i, 0, 0);
        QCOMPARE(p.carrying(), true);
        // Picked up: it is carried above every other piece.
        for (int j = 1; j <= piecesOf(child); ++j)
            if (j != piece)
                QVERIFY(stackPlace(g, i) > stackPlace(g, Integer(j)));
        g.drop(i);

        QCOMPARE(p.carrying(), false);
        if (snaps) {
            QCOMPARE(box.left(), homes[i].x);
            QCOMPARE(box.top(), homes[i].y);
            QCOMPARE(p.pieceFixed(piece), true);
            QCOMPARE(p.piecesHome(), Integer(2));
            for (int j = 1; j <= piecesOf(child); ++j)
                if (p.pieceFixed(j) == false)
                    QVERIFY2(stackPlace(g, i) < stackPlace(g, Integer(j)),
                             qPrintable(QStringLiteral("snapped piece in front of free piece %1").arg(j)));
            // A second click on it counts nothing.
            clickPiece(g, i);
            QCOMPARE(p.piecesHome(), Integer(2));
            QCOMPARE(box.left(), homes[i].x);
        } else {
            QCOMPARE(box.left(), homes[i].x + dx);
            QCOMPARE(box.top(), homes[i].y + dy);
            QCOMPARE(p.pieceFixed(piece), false);
            QCOMPARE(p.piecesHome(), Integer(1));
        }
        QCOMPARE(g.resultLabel.text(), QString());
        QCOMPARE(g.clockTimer.isEnabled(), true);
    }

    // Between the picture choice and Start the pieces lie free on their
    // cells, so a plain click snaps one at once.
    void clickBeforeStartSnaps_data()
    {
        QTest::addColumn<bool>("child");
        QTest::addColumn<int>("piece");
        QTest::newRow("adult, first piece") << false << 1;
        QTest::newRow("adult, last piece") << false << 25;
        QTest::newRow("child, middle piece") << true << 5;
    }
    void clickBeforeStartSnaps()
    {
        QFETCH(bool, child);
        QFETCH(int, piece);
        Harness h;
        if (child)
            h.writeProgress("1\r\n");
        GameWindow &g = h.openGame();
        GameWindowProbe p(g);
        const std::vector<Spot> homes = layOut(g, child);
        const auto i = Integer(piece);

        QTest::mouseClick(g.pieces[i].widget(), Qt::LeftButton);

        QCOMPARE(p.pieceFixed(piece), true);
        QCOMPARE(p.piecesHome(), Integer(1));
        QCOMPARE(p.carrying(), false);
        QCOMPARE(g.pieces[i].left(), homes[i].x);
        QCOMPARE(g.pieces[i].top(), homes[i].y);
        for (int j = 1; j <= piecesOf(child); ++j) {
            if (j == piece)
                continue;
            QCOMPARE(p.pieceFixed(j), false);
            QVERIFY(stackPlace(g, i) < stackPlace(g, Integer(j)));
        }
        QCOMPARE(g.startButton.isEnabled(), true);
        QCOMPARE(g.clockTimer.isEnabled(), false);
        QCOMPARE(g.resultLabel.text(), QString());

        QTest::mouseClick(g.pieces[i].widget(), Qt::LeftButton);
        QCOMPARE(p.piecesHome(), Integer(1));
    }

    // Each piece snaps only into its own cell: dropped exactly on another
    // piece's cell it stays where it was dropped, free, and the owner of
    // that cell is not touched either.
    void neverSnapsToAnotherCell_data()
    {
        QTest::addColumn<bool>("child");
        QTest::addColumn<int>("piece");
        QTest::addColumn<int>("cell");
        QTest::newRow("adult, right neighbour") << false << 7 << 8;
        QTest::newRow("adult, cell below") << false << 7 << 12;
        QTest::newRow("adult, far corner") << false << 25 << 1;
        QTest::newRow("child, left neighbour") << true << 6 << 5;
        QTest::newRow("child, cell above") << true << 8 << 5;
    }
    void neverSnapsToAnotherCell()
    {
        QFETCH(bool, child);
        QFETCH(int, piece);
        QFETCH(int, cell);
        Harness h;
        if (child)
            h.writeProgress("1\r\n");
        GameWindow &g = h.openGame();
        GameWindowProbe p(g);
        const std::vector<Spot> homes = layOut(g, child);
        const auto i = Integer(piece);
        const auto c = Integer(cell);

        for (const Twips off : {0.f, 40.f}) {
            g.pieces[i].move(homes[c].x + off, homes[c].y - off);
            clickPiece(g, i);
            QCOMPARE(p.pieceFixed(piece), false);
            QCOMPARE(p.piecesHome(), Integer(0));
            QCOMPARE(g.pieces[i].left(), homes[c].x + off);
            QCOMPARE(g.pieces[i].top(), homes[c].y - off);
            QCOMPARE(p.pieceFixed(cell), false);
            QCOMPARE(g.pieces[c].left(), homes[c].x);
            QCOMPARE(g.pieces[c].top(), homes[c].y);
        }
    }

    // A free piece follows the pointer with whichever button is held:
    // the point taken hold of stays under the pointer, also when the
    // pointer runs ahead of the piece.
    void carryFollowsThePointer_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("left") << Qt::LeftButton;
        QTest::newRow("right") << Qt::RightButton;
        QTest::newRow("middle") << Qt::MiddleButton;
    }
    void carryFollowsThePointer()
    {
        QFETCH(Qt::MouseButton, button);
        Harness h;
        GameWindow &g = h.openGame();
        GameWindowProbe p(g);
        const std::vector<Spot> homes = layOut(g, false);
        g.start();
        PictureBox &box = g.pieces[9];
        QWidget *w = box.widget();
        // Far from its cell, so no drop below can snap it.
        box.move(9000, 600);

        const QPoint grab(12, 20);
        QTest::mousePress(w, button, {}, grab);
        QCOMPARE(p.carrying(), true);
        QCOMPARE(p.grabX(), 180.f);
        QCOMPARE(p.grabY(), 300.f);

        // The pointer's path, in pixels of the window the pieces lie in.
        const QPoint start = w->pos() + grab;
        const QPoint path[] = {start + QPoint(150, -30), start + QPoint(-230, 95), start + QPoint(2, 3),
                               start + QPoint(-700, 40)};
        bool wentOutside = false;
        QPoint local;
        for (const QPoint &pointer : path) {
            local = pointer - w->pos();
            wentOutside = wentOutside || !w->rect().contains(local);
            const Twips leftBefore = box.left();
            const Twips topBefore = box.top();
            moveHeld(w, local, button);
            QCOMPARE(box.left(), leftBefore + (local.x() * 15.f - 180.f));
            QCOMPARE(box.top(), topBefore + (local.y() * 15.f - 300.f));
            // The grabbed point is under the pointer, to the rounding of
            // the piece's pixel position.
            QVERIFY(std::fabs(box.left() + 180.f - pointer.x() * 15.f) <= 7.5f);
            QVERIFY(std::fabs(box.top() + 300.f - pointer.y() * 15.f) <= 7.5f);
            QCOMPARE(w->pos(), QPoint(int(std::lround(box.left() / 15.0)), int(std::lround(box.top() / 15.0))));
        }
        QVERIFY(wentOutside);
        QVERIFY(box.left() < 0); // carried past the window's edge

        const Twips left = box.left();
        const Twips top = box.top();
        QVERIFY(std::fabs(left - homes[9].x) >= 100 || std::fabs(top - homes[9].y) >= 100);
        QTest::mouseRelease(w, button, {}, local);
        QCOMPARE(p.carrying(), false);
        QCOMPARE(p.pieceFixed(9), false);
        QCOMPARE(box.left(), left);
        QCOMPARE(box.top(), top);

        // With the button up the piece no longer follows.
        moveHeld(w, local + QPoint(40, 40), Qt::NoButton);
        QCOMPARE(box.left(), left);
        QCOMPARE(box.top(), top);
    }

    // A fixed piece ignores the mouse: a press neither brings it to the
    // front nor picks it up, and a free piece carried across it passes
    // above it.
    void fixedPieceIgnoresTheMouse()
    {
        Harness h;
        GameWindow &g = h.openGame();
        GameWindowProbe p(g);
        const std::vector<Spot> homes = layOut(g, false);
        g.start();
        g.pieces[4].move(homes[4].x + 10, homes[4].y - 20);
        clickPiece(g, 4);
        QCOMPARE(p.pieceFixed(4), true);
        QWidget *fixed = g.pieces[4].widget();
        const QObjectList order = fixed->parentWidget()->children();

        g.pickUp(4, 150, 150);
        QCOMPARE(p.carrying(), false);
        QCOMPARE(fixed->parentWidget()->children(), order);
        g.carry(4, 3000, 3000);
        QCOMPARE(g.pieces[4].left(), homes[4].x);
        QCOMPARE(g.pieces[4].top(), homes[4].y);
        g.drop(4);
        QCOMPARE(p.piecesHome(), Integer(1));
        QCOMPARE(p.pieceFixed(4), true);

        // The same with the real mouse.
        QTest::mousePress(fixed, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(p.carrying(), false);
        QCOMPARE(fixed->parentWidget()->children(), order);
        moveHeld(fixed, QPoint(200, 150));
        QTest::mouseRelease(fixed, Qt::LeftButton, {}, QPoint(200, 150));
        QCOMPARE(g.pieces[4].left(), homes[4].x);
        QCOMPARE(g.pieces[4].top(), homes[4].y);
        QCOMPARE(p.piecesHome(), Integer(1));

        // A free piece picked up goes in front of it and stays there while
        // it is carried across it.
        QWidget *free = g.pieces[20].widget();
        g.pieces[20].move(9000, 6000);
        QTest::mousePress(free, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(stackPlace(g, 20) > stackPlace(g, 4));
        const QPoint overFixed = fixed->pos() + QPoint(20, 20) - free->pos();
        moveHeld(free, overFixed);
        QVERIFY(free->geometry().intersects(fixed->geometry()));
        QVERIFY(stackPlace(g, 20) > stackPlace(g, 4));
        QTest::mouseRelease(free, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(p.pieceFixed(20), false);
        QCOMPARE(p.pieceFixed(4), true);
        QCOMPARE(g.pieces[4].left(), homes[4].x);
        QCOMPARE(p.piecesHome(), Integer(1));
    }
};

QTEST_MAIN(TestPlay)
#include "tst_play.moc"
