// Playing a puzzle: Start throwing the pieces about and setting the clock,
// and carrying pieces with the mouse until they snap into their cells.
#include "rules/ModelGame.h"
#include "support/Harness.h"
#include "support/Pieces.h"
#include "game/Clock.h"
#include "game/Puzzle.h"
#include "platform/core/Random.h"

#include <QWindow>
#include <QtTest>

#include <cmath>
#include <utility>
#include <vector>

using namespace platform;

namespace {

// Where a piece lies among its parent's children: 0 is the back.
int stackPlace(const GameWindow &g, Integer i)
{
    QWidget *w = g.pieces[i].widget();
    return int(w->parentWidget()->children().indexOf(w));
}

// Where every piece's box lies, 1 ... N; index 0 is unused.
std::vector<QPointF> boxesOf(const GameWindow &g)
{
    std::vector<QPointF> boxes(std::size_t(g.puzzle().pieceCount() + 1));
    for (int i = 1; i <= g.puzzle().pieceCount(); ++i)
        boxes[std::size_t(i)] = QPointF(g.pieces[Integer(i)].left(), g.pieces[Integer(i)].top());
    return boxes;
}

// A seed whose Start throws some piece of picture 1 so close to its own
// cell that it would snap there if it were let go: the piece and the seed.
// Found by starting the puzzle itself with one seed after another.
std::pair<int, float> seedThrowingAPieceHome(bool child)
{
    modelgame::FakeStore store;
    store.next = modelgame::holding(1);
    PuzzleEvents quiet;
    for (int s = 1; s <= 100000; ++s) {
        Puzzle puzzle(store, quiet);
        puzzle.open();
        puzzle.chooseMode(child ? Mode::Child : Mode::Adult);
        puzzle.choosePicture(1);
        puzzle.start(float(s));
        const Twips tolerance = puzzle.modeRules().snapTolerance;
        for (int i = 1; i <= puzzle.pieceCount(); ++i) {
            const Piece &piece = puzzle.piece(i);
            if (std::fabs(piece.left - Twips(piece.homeLeft)) < tolerance
                && std::fabs(piece.top - Twips(piece.homeTop)) < tolerance)
                return {i, float(s)};
        }
    }
    return {0, 0.0f};
}

// A game played at level 7 (the clock counts up) until the clock's next
// tick would show `next`, ended by carrying its last piece home, then
// started over with `level` in the file: the window waits for a mode
// again and the clock stays at `next`. Level 7 must be in the file
// before the window opens.
bool leaveClockAt(Harness &h, GameWindow &g, int next, int level)
{
    if (g.puzzle().level() != 7)
        return false;
    const std::vector<Spot> homes = layOut(g, false);
    g.start(TestSeed);
    for (int tick = 1; tick < next; ++tick)
        g.clockTimer.tickForTest();
    carryEveryPieceHome(g, homes); // the end: the clock stops
    if (g.puzzle().nextClockValue() != next || g.clockTimer.isEnabled() || !g.restartButton.isEnabled())
        return false;
    h.writeProgress(QByteArray::number(level) + "\r\n");
    QTest::mouseClick(g.restartButton.widget(), Qt::LeftButton);
    return g.puzzle().nextClockValue() == next && !g.pieces.exists(1) && g.adultButton.isEnabled()
        && g.puzzle().level() == level;
}

} // namespace

class TestPlay : public QObject {
    Q_OBJECT

private slots:
    // Start throws every piece into the mode's ranges, two draws of the
    // seed's sequence each, the first for its left edge; the Start button
    // takes the seed the window is given. A seed throws the same layout in
    // any game, whatever came before it, and another seed another layout.
    void scatter_data()
    {
        QTest::addColumn<bool>("child");
        QTest::addColumn<double>("A");
        QTest::addColumn<double>("B");
        // Where TestSeed throws the first, the second and the last piece.
        QTest::addColumn<QPoint>("first");
        QTest::addColumn<QPoint>("second");
        QTest::addColumn<QPoint>("last");
        QTest::newRow("adult") << false << 7449.0 << 5730.0 << QPoint(2573, 5792) << QPoint(662, 4962)
                               << QPoint(1126, 4448);
        QTest::newRow("child") << true << 5730.0 << 4775.0 << QPoint(1980, 5077) << QPoint(510, 4385)
                               << QPoint(4272, 6102);
    }
    void scatter()
    {
        QFETCH(bool, child);
        QFETCH(double, A);
        QFETCH(double, B);
        QFETCH(QPoint, first);
        QFETCH(QPoint, second);
        QFETCH(QPoint, last);
        Harness h;
        if (child)
            h.writeProgress("1\r\n");
        GameWindow &g = h.openGame();
        const std::vector<Spot> homes = layOut(g, child);
        const int n = piecesOf(child);

        // A click on piece 2 before Start neither moves nor fixes it.
        QTest::mouseClick(g.pieces[2].widget(), Qt::LeftButton);
        QCOMPARE(g.puzzle().piece(2).fixed, false);
        QCOMPARE(g.puzzle().piecesHome(), 0);
        QCOMPARE(g.pieces[2].left(), homes[2].x);

        g.seedForStart = [] { return TestSeed; };
        QTest::mouseClick(g.startButton.widget(), Qt::LeftButton);

        for (int i = 1; i <= n; ++i) {
            const Twips left = g.pieces[Integer(i)].left();
            const Twips top = g.pieces[Integer(i)].top();
            QVERIFY2(left >= 1 && left <= A, qPrintable(QStringLiteral("piece %1 left %2").arg(i).arg(left)));
            QVERIFY2(top >= 1500 && top <= B + 1499, qPrintable(QStringLiteral("piece %1 top %2").arg(i).arg(top)));
            QCOMPARE(left, std::floor(left));
            QCOMPARE(top, std::floor(top));
            QCOMPARE(g.puzzle().piece(i).left, left);
            QCOMPARE(g.puzzle().piece(i).top, top);
        }
        const std::vector<QPointF> thrown = boxesOf(g);
        QCOMPARE(thrown[1], QPointF(first));
        QCOMPARE(thrown[2], QPointF(second));
        QCOMPARE(thrown[std::size_t(n)], QPointF(last));

        // Every piece is thrown free; nothing was counted. Now the clicked
        // piece is taken up and follows the pointer.
        for (int i = 1; i <= n; ++i)
            QCOMPARE(g.puzzle().piece(i).fixed, false);
        QCOMPARE(g.puzzle().piecesHome(), 0);
        QVERIFY(thrown[2].x() != homes[2].x || thrown[2].y() != homes[2].y);
        QTest::mousePress(g.pieces[2].widget(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(g.puzzle().carried(), 2);
        moveHeld(g.pieces[2].widget(), QPoint(60, 60));
        QCOMPARE(g.pieces[2].left(), thrown[2].x() + 825);
        QCOMPARE(g.pieces[2].top(), thrown[2].y() + 825);
        QTest::mouseRelease(g.pieces[2].widget(), Qt::LeftButton, {}, QPoint(60, 60));
        QCOMPARE(g.puzzle().carried(), 0);

        QCOMPARE(g.startButton.isEnabled(), false);
        QVERIFY(!g.startButton.widget()->isEnabled());
        QCOMPARE(g.clockTimer.isEnabled(), true);
        QCOMPARE(g.restartButton.isEnabled(), child); // a child may go back to the pictures

        // The next game, started with the same seed, lies the same; one
        // started with another seed differs piece by piece.
        const auto nextGame = [&](float seed) {
            finishPuzzle(g);
            QTest::mouseClick(g.restartButton.widget(), Qt::LeftButton);
            layOut(g, child);
            g.start(seed);
            return boxesOf(g);
        };
        QCOMPARE(nextGame(TestSeed), thrown);
        const std::vector<QPointF> other = nextGame(12345.678f);
        for (int i = 1; i <= n; ++i)
            QVERIFY2(other[std::size_t(i)] != thrown[std::size_t(i)], qPrintable(QStringLiteral("piece %1").arg(i)));
    }

    // The generator's draws are 24-bit fractions: its largest is
    // (2^24 - 1) / 2^24, its smallest 0. We look for a time of day whose
    // sequence meets one of them within the draws one Start uses, Start
    // with it, and find the piece that draw threw lying inside its range,
    // at its edge.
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
            RandomSequence random(reading);
            for (int k = 0; k < 2 * pieces; ++k) {
                const float r = random.next();
                if (!(r >= 0.0f && r < 1.0f))
                    QFAIL(qPrintable(QStringLiteral("the generator gave %1").arg(double(r))));
                if (r == extreme) {
                    seed = reading;
                    draw = k;
                    break;
                }
            }
        }
        QVERIFY2(draw >= 0, "no time of day makes the generator give this value during a Start");

        const bool child = pieces == 9;
        Harness h;
        if (child)
            h.writeProgress("1\r\n");
        GameWindow &g = h.openGame();
        layOut(g, child);
        g.start(seed);

        const int piece = draw / 2 + 1;
        const bool forLeft = draw % 2 == 0;
        const Twips edge = forLeft ? Twips(largest ? A : 1) : Twips(largest ? B + 1499 : 1500);
        const PictureBox &box = g.pieces[Integer(piece)];
        QCOMPARE(forLeft ? box.left() : box.top(), edge);
        QCOMPARE(forLeft ? g.puzzle().piece(piece).left : g.puzzle().piece(piece).top, edge);
        for (int i = 1; i <= pieces; ++i) {
            QVERIFY(g.pieces[Integer(i)].left() >= 1 && g.pieces[Integer(i)].left() <= A);
            QVERIFY(g.pieces[Integer(i)].top() >= 1500 && g.pieces[Integer(i)].top() <= B + 1499);
        }
    }

    // Start's clock value by mode and level, read from the file at the
    // restart after an earlier game. The display waits for the first tick.
    void startTimeLimit_data()
    {
        QTest::addColumn<bool>("child");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("expected");
        const int limits[] = {110, 100, 90, 80, 70, 70, 50, 1};
        for (int level = 0; level <= 7; ++level)
            QTest::addRow("adult, level %d", level) << false << level << limits[level];
        QTest::newRow("child, level 1") << true << 1 << 0;
        QTest::newRow("child, level 7") << true << 7 << 0;
    }
    void startTimeLimit()
    {
        QFETCH(bool, child);
        QFETCH(int, level);
        QFETCH(int, expected);
        Harness h;
        h.writeProgress("7\r\n");
        GameWindow &g = h.openGame();
        QVERIFY(leaveClockAt(h, g, 1234, level));
        QCOMPARE(g.clockLabel.text(), QString());
        layOut(g, child);

        g.start(TestSeed);

        QCOMPARE(int(g.puzzle().nextClockValue()), expected);
        QCOMPARE(g.startButton.isEnabled(), false);
        QCOMPARE(g.clockTimer.isEnabled(), true);
        QCOMPARE(g.clockLabel.text(), QString()); // as the restart left it
        QCOMPARE(int(g.puzzle().level()), level);
    }

    // A level the table of time limits does not know never reaches the
    // clock: from the store it is unreadable, and the puzzle keeps the
    // level it had, whose limit Start sets. The clock itself, given such a
    // level, stays where an earlier game left it; the child's starts at 0.
    void levelOutsideTheTable_data()
    {
        QTest::addColumn<bool>("child");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("expected"); // Start's clock, at the level kept
        QTest::addColumn<int>("clockLeft"); // the clock given the level itself
        QTest::newRow("adult, level 9") << false << 9 << 1 << 1234;
        QTest::newRow("adult, level -1") << false << -1 << 1 << 1234;
        QTest::newRow("child, level 9") << true << 9 << 0 << 0;
    }
    void levelOutsideTheTable()
    {
        QFETCH(bool, child);
        QFETCH(int, level);
        QFETCH(int, expected);
        QFETCH(int, clockLeft);
        const Mode mode = child ? Mode::Child : Mode::Adult;

        // An earlier game at level 7, the clock counting up, leaves it at 1234.
        modelgame::Game game(modelgame::holding(7));
        Puzzle &puzzle = game.puzzle;
        puzzle.chooseMode(Mode::Adult);
        puzzle.choosePicture(1);
        puzzle.start(TestSeed);
        for (int tick = 1; tick < 1234; ++tick)
            puzzle.tick();
        game.finish();
        QCOMPARE(puzzle.phase(), Phase::Ended);
        QCOMPARE(int(puzzle.nextClockValue()), 1234);

        game.store.next = modelgame::holding(level);
        puzzle.restart();
        QCOMPARE(game.events.unreadable.size(), 1);
        QCOMPARE(int(puzzle.level()), 7);
        puzzle.chooseMode(mode);
        puzzle.choosePicture(1);
        puzzle.start(TestSeed);
        QCOMPARE(puzzle.phase(), Phase::Playing);
        QCOMPARE(int(puzzle.nextClockValue()), expected);

        Clock clock;
        clock.start(Mode::Adult, 7);
        for (int tick = 1; tick < 1234; ++tick)
            clock.tick(Mode::Adult, 7);
        QCOMPARE(int(clock.nextValue()), 1234);
        clock.start(mode, level);
        QCOMPARE(int(clock.nextValue()), clockLeft);
    }

    // After a game and a restart there are no pieces, and Start is off: a
    // game switches it off as it begins and only a picture choice switches
    // it on again. Called all the same, Start touches nothing, starts no
    // clock and only keeps itself off.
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
        const std::vector<Spot> homes = layOut(g, child);
        QCOMPARE(g.startButton.isEnabled(), true);
        g.start(TestSeed);
        QCOMPARE(g.startButton.isEnabled(), false);
        for (int tick = 0; tick < 3; ++tick)
            g.clockTimer.tickForTest();
        carryEveryPieceHome(g, homes);
        QCOMPARE(g.restartButton.isEnabled(), true);
        QCOMPARE(g.startButton.isEnabled(), false);
        QTest::mouseClick(g.restartButton.widget(), Qt::LeftButton);
        QVERIFY(!g.pieces.exists(1));
        QCOMPARE(g.startButton.isEnabled(), false);
        QVERIFY(!g.startButton.widget()->isEnabled());
        const Integer clockBefore = g.puzzle().nextClockValue();
        QCOMPARE(clockBefore, Integer(child ? 3 : 107));
        const QStringList messagesBefore = h.messages;

        QTest::mouseClick(g.startButton.widget(), Qt::LeftButton); // off: no click
        g.start(TestSeed);

        QCOMPARE(g.startButton.isEnabled(), false);
        QCOMPARE(g.clockTimer.isEnabled(), false);
        QCOMPARE(g.puzzle().nextClockValue(), clockBefore);
        QCOMPARE(g.clockLabel.text(), QString());
        QCOMPARE(g.resultLabel.text(), QString());
        QCOMPARE(h.messages, messagesBefore);
        QCOMPARE(h.ends, 0);
        QCOMPARE(int(g.pieces.count()), 1); // the template alone
        QCOMPARE(g.adultButton.isEnabled(), true);
        QCOMPARE(g.restartButton.isEnabled(), false);
        g.clockTimer.tickForTest();
        QCOMPARE(g.clockLabel.text(), QString());
        QCOMPARE(g.puzzle().nextClockValue(), clockBefore);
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
        const std::vector<Spot> homes = layOut(g, child);
        g.start(TestSeed);
        const auto i = Integer(piece);
        // One other piece is fixed already, so the count must go from 1 to 2.
        const auto other = Integer(piece == 2 ? 3 : 2);
        carryPieceTo(g, other, homes[other]);
        QCOMPARE(g.puzzle().piece(other).fixed, true);
        QCOMPARE(g.puzzle().piecesHome(), 1);

        // Taken up where Start threw it, carried to (dx, dy) from home, let go.
        PictureBox &box = g.pieces[i];
        const Piece &thrown = g.puzzle().piece(piece);
        g.pickUp(piece, 0, 0);
        QCOMPARE(g.puzzle().carried(), piece);
        // Picked up: it is carried above every other piece.
        for (int j = 1; j <= piecesOf(child); ++j)
            if (j != piece)
                QVERIFY(stackPlace(g, i) > stackPlace(g, Integer(j)));
        g.carry(piece, homes[i].x + dx - thrown.left, homes[i].y + dy - thrown.top);
        QCOMPARE(box.left(), homes[i].x + dx);
        QCOMPARE(box.top(), homes[i].y + dy);
        g.drop(piece);

        QCOMPARE(g.puzzle().carried(), 0);
        if (snaps) {
            QCOMPARE(box.left(), homes[i].x);
            QCOMPARE(box.top(), homes[i].y);
            QCOMPARE(g.puzzle().piece(piece).fixed, true);
            QCOMPARE(g.puzzle().piecesHome(), 2);
            for (int j = 1; j <= piecesOf(child); ++j)
                if (g.puzzle().piece(j).fixed == false)
                    QVERIFY2(stackPlace(g, i) < stackPlace(g, Integer(j)),
                             qPrintable(QStringLiteral("snapped piece in front of free piece %1").arg(j)));
            // A second click on it counts nothing.
            clickPiece(g, i);
            QCOMPARE(g.puzzle().piecesHome(), 2);
            QCOMPARE(box.left(), homes[i].x);
        } else {
            QCOMPARE(box.left(), homes[i].x + dx);
            QCOMPARE(box.top(), homes[i].y + dy);
            QCOMPARE(g.puzzle().piece(piece).fixed, false);
            QCOMPARE(g.puzzle().piecesHome(), 1);
        }
        QCOMPARE(g.resultLabel.text(), QString());
        QCOMPARE(g.clockTimer.isEnabled(), true);
    }

    // Before Start the pieces lie as the picture and do not move: a press,
    // a move and a release on any piece, with the mouse or straight
    // through the handlers, and a release with no press before it, leave
    // every piece where it lies, fix none, count nothing, show no result
    // and bring no piece to the front. After Start the same gestures carry
    // a piece, and carried onto its cell it snaps. A game already played
    // and started over is no different.
    void piecesMoveOnlyAfterStart_data()
    {
        QTest::addColumn<bool>("child");
        QTest::addColumn<bool>("secondGame");
        QTest::newRow("adult") << false << false;
        QTest::newRow("child") << true << false;
        QTest::newRow("adult, after a finished game") << false << true;
        QTest::newRow("child, after a finished game") << true << true;
    }
    void piecesMoveOnlyAfterStart()
    {
        QFETCH(bool, child);
        QFETCH(bool, secondGame);
        Harness h;
        h.writeProgress("1\r\n");
        GameWindow &g = h.openGame();
        if (secondGame) {
            const std::vector<Spot> homes = layOut(g, child);
            g.start(TestSeed);
            carryEveryPieceHome(g, homes);
            QVERIFY(!g.resultLabel.text().isEmpty());
            QTest::mouseClick(g.restartButton.widget(), Qt::LeftButton);
        }
        const std::vector<Spot> homes = layOut(g, child);
        const int n = piecesOf(child);
        const QObjectList order = g.pieces[1].widget()->parentWidget()->children();

        for (int i = 1; i <= n; ++i) {
            const auto piece = Integer(i);
            QWidget *w = g.pieces[piece].widget();
            QTest::mousePress(w, Qt::LeftButton, {}, QPoint(10, 10));
            QCOMPARE(g.puzzle().carried(), 0);
            moveHeld(w, QPoint(70, 40));
            QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(70, 40));
            QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(30, 30));
            g.pickUp(piece, 150, 150);
            QCOMPARE(g.puzzle().carried(), 0);
            g.carry(piece, 900, 600);
            g.drop(piece);
            g.drop(piece); // a release with no press: the piece lies on its cell
            for (int j = 1; j <= n; ++j) {
                QCOMPARE(g.pieces[Integer(j)].left(), homes[j].x);
                QCOMPARE(g.pieces[Integer(j)].top(), homes[j].y);
                QCOMPARE(g.puzzle().piece(j).fixed, false);
            }
            QCOMPARE(g.puzzle().piecesHome(), 0);
        }
        QCOMPARE(g.puzzle().carried(), 0);
        QCOMPARE(g.pieces[1].widget()->parentWidget()->children(), order);
        QCOMPARE(g.resultLabel.text(), QString());
        QCOMPARE(g.restartButton.isEnabled(), false);
        QCOMPARE(g.startButton.isEnabled(), true);
        QCOMPARE(g.clockTimer.isEnabled(), false);
        QCOMPARE(g.celebration.isPlaying(), false);
        QCOMPARE(int(g.puzzle().level()), 1);
        QCOMPARE(h.readProgress(), QByteArray("1\r\n"));
        QCOMPARE(h.messages, QStringList());

        // Started with a seed that throws a piece close enough to its cell
        // to snap there: a release with no press does not snap it.
        const auto [nearPiece, seed] = seedThrowingAPieceHome(child);
        QVERIFY(nearPiece != 0);
        g.seedForStart = [seed = seed] { return seed; };
        QTest::mouseClick(g.startButton.widget(), Qt::LeftButton);
        const Spot thrown{g.pieces[Integer(nearPiece)].left(), g.pieces[Integer(nearPiece)].top()};
        const Twips tolerance = child ? 300 : 100;
        QVERIFY(std::fabs(thrown.x - homes[std::size_t(nearPiece)].x) < tolerance);
        QVERIFY(std::fabs(thrown.y - homes[std::size_t(nearPiece)].y) < tolerance);
        g.drop(nearPiece);
        QCOMPARE(g.puzzle().piece(nearPiece).fixed, false);
        QCOMPARE(g.puzzle().piecesHome(), 0);
        QCOMPARE(g.pieces[Integer(nearPiece)].left(), thrown.x);
        QCOMPARE(g.pieces[Integer(nearPiece)].top(), thrown.y);

        for (int i = 1; i <= n; ++i) {
            const auto piece = Integer(i);
            PictureBox &box = g.pieces[piece];
            QWidget *w = box.widget();
            const Spot from{box.left(), box.top()};
            QTest::mousePress(w, Qt::LeftButton, {}, QPoint(10, 10));
            QCOMPARE(g.puzzle().carried(), i);
            moveHeld(w, QPoint(70, 40));
            QCOMPARE(box.left(), from.x + 900);
            QCOMPARE(box.top(), from.y + 450);
            // On to where the piece covers its cell, and let go.
            const QPoint onCell(int(std::lround(homes[i].x / 15.0)) + 10, int(std::lround(homes[i].y / 15.0)) + 10);
            moveHeld(w, onCell - w->pos());
            QTest::mouseRelease(w, Qt::LeftButton, {}, onCell - w->pos());
            QCOMPARE(box.left(), homes[i].x);
            QCOMPARE(box.top(), homes[i].y);
            QCOMPARE(g.puzzle().piece(i).fixed, true);
            QCOMPARE(g.puzzle().piecesHome(), i);
        }
        QVERIFY(!g.resultLabel.text().isEmpty());
        QCOMPARE(g.restartButton.isEnabled(), true);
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
        const std::vector<Spot> homes = layOut(g, child);
        const auto i = Integer(piece);
        const auto c = Integer(cell);
        g.start(TestSeed);
        const Spot owner{g.pieces[c].left(), g.pieces[c].top()}; // thrown

        for (const Twips off : {0.f, 40.f}) {
            carryPieceTo(g, i, Spot{homes[c].x + off, homes[c].y - off});
            QCOMPARE(g.puzzle().piece(piece).fixed, false);
            QCOMPARE(g.puzzle().piecesHome(), 0);
            QCOMPARE(g.pieces[i].left(), homes[c].x + off);
            QCOMPARE(g.pieces[i].top(), homes[c].y - off);
            QCOMPARE(g.puzzle().piece(cell).fixed, false);
            QCOMPARE(g.pieces[c].left(), owner.x);
            QCOMPARE(g.pieces[c].top(), owner.y);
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
        const std::vector<Spot> homes = layOut(g, false);
        g.start(TestSeed);
        PictureBox &box = g.pieces[9];
        QWidget *w = box.widget();
        // Far from its cell, so no drop below can snap it.
        carryPieceTo(g, 9, Spot{9000, 600});
        QCOMPARE(box.left(), 9000.f);
        QCOMPARE(box.top(), 600.f);

        const QPoint grab(12, 20);
        QTest::mousePress(w, button, {}, grab);
        QCOMPARE(g.puzzle().carried(), 9);
        // Taken hold of 180 and 300 twips into it: a move to where it was
        // taken hold of leaves it where it lies.
        moveHeld(w, grab, button);
        QCOMPARE(box.left(), 9000.f);
        QCOMPARE(box.top(), 600.f);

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
        QVERIFY(top > 0 && top + box.height() < g.height());
        QTest::mouseRelease(w, button, {}, local);
        QCOMPARE(g.puzzle().carried(), 0);
        QCOMPARE(g.puzzle().piece(9).fixed, false);
        // Let go past the window's left edge: back at the edge, at the same height.
        QCOMPARE(box.left(), 0.f);
        QCOMPARE(box.top(), top);

        // With the button up the piece no longer follows.
        moveHeld(w, local + QPoint(40, 40), Qt::NoButton);
        QCOMPARE(box.left(), 0.f);
        QCOMPARE(box.top(), top);
    }

    // A piece let go where it would be lost or would hide a button comes
    // back to the nearest place wholly inside the window and left of the
    // button column ("おとな"'s left edge); let go inside that area it stays
    // exactly where it was let go, and let go near its cell it still
    // snaps. Screens of two sizes, in twips: 800 x 600 is 12000 x 9000 with
    // the column at 10200, 1024 x 768 is 15360 x 11520 with it at 13560.
    void dropKeepsThePieceWithinReach_data()
    {
        QTest::addColumn<int>("screenWidth");
        QTest::addColumn<int>("screenHeight");
        QTest::addColumn<bool>("child");
        QTest::addColumn<float>("dropLeft");
        QTest::addColumn<float>("dropTop");
        QTest::addColumn<float>("left"); // where it ends
        QTest::addColumn<float>("top");
        QTest::addColumn<bool>("snaps");
        struct Screen {
            int pixelsWide, pixelsHigh;
            float width, height, column;
        };
        for (const Screen &sc : {Screen{800, 600, 12000, 9000, 10200}, Screen{1024, 768, 15360, 11520, 13560}}) {
            for (const bool child : {false, true}) {
                const float side = child ? 1890 : 1134; // a piece's width and height
                const float right = sc.column - side;   // the furthest left edge to the right
                const float bottom = sc.height - side;  // the lowest top edge
                const float homeLeft = child ? 3390 : 2634; // piece 5 child, 7 adult
                const float homeTop = child ? 3390 : 2634;
                const auto row = [&](const char *where, float dropLeft, float dropTop, float left, float top,
                                     bool snaps = false) {
                    QTest::addRow("%dx%d %s, %s", sc.pixelsWide, sc.pixelsHigh, child ? "child" : "adult", where)
                        << sc.pixelsWide << sc.pixelsHigh << child << dropLeft << dropTop << left << top << snaps;
                };
                row("over the title bar", 3000, -400, 3000, 0);
                row("above the window", 5000, -sc.height, 5000, 0);
                row("left of the window", -700, 4000, 0, 4000);
                row("above and left", -sc.width, -sc.height, 0, 0);
                row("right past the window", sc.width + 300, 4000, right, 4000);
                row("on the button column", sc.column + 100, 2000, right, 2000);
                row("a twip into the column", right + 1, 2000, right, 2000);
                row("touching the column", right, 2000, right, 2000);
                row("below the window", 3000, sc.height + 500, 3000, bottom);
                row("half below the window", 3000, bottom + side / 2, 3000, bottom);
                row("on the bottom edge", 3000, bottom, 3000, bottom);
                row("right past and below", sc.width + 10, sc.height + 10, right, bottom);
                row("on the column and above", sc.column + 700, -900, right, 0);
                row("well inside", 7777.5f, 1234.25f, 7777.5f, 1234.25f);
                row("top left corner", 0, 0, 0, 0);
                row("near its cell", homeLeft + 40, homeTop - 30, homeLeft, homeTop, true);
            }
        }
    }
    void dropKeepsThePieceWithinReach()
    {
        QFETCH(int, screenWidth);
        QFETCH(int, screenHeight);
        QFETCH(bool, child);
        QFETCH(float, dropLeft);
        QFETCH(float, dropTop);
        QFETCH(float, left);
        QFETCH(float, top);
        QFETCH(bool, snaps);
        Harness h(screenWidth, screenHeight);
        if (child)
            h.writeProgress("1\r\n");
        GameWindow &g = h.openGame();
        QVERIFY(QTest::qWaitForWindowExposed(g.window()));
        // The rows' numbers are this window's.
        QCOMPARE(g.width(), screenWidth * 15.f);
        QCOMPARE(g.height(), screenHeight * 15.f);
        QCOMPARE(g.buttonColumnLeft(), g.adultButton.left());
        QCOMPARE(g.adultButton.left(), screenWidth * 15.f - 1800);
        const std::vector<Spot> homes = layOut(g, child);
        const auto i = Integer(child ? 5 : 7);
        QCOMPARE(homes[i].x, child ? 3390.f : 2634.f);
        g.start(TestSeed);
        PictureBox &box = g.pieces[i];

        carryPieceTo(g, i, Spot{dropLeft, dropTop});

        QCOMPARE(box.left(), left);
        QCOMPARE(box.top(), top);
        QCOMPARE(g.puzzle().piece(i).fixed, snaps);
        QCOMPARE(g.puzzle().piecesHome(), snaps ? 1 : 0);
        QCOMPARE(g.puzzle().carried(), 0);
        // Wholly inside the window and clear of the buttons, in twips and
        // in pixels.
        QVERIFY(box.left() >= 0 && box.top() >= 0);
        QVERIFY(box.left() + box.width() <= g.adultButton.left());
        QVERIFY(box.top() + box.height() <= g.height());
        const QRect shown = box.widget()->geometry();
        QVERIFY2(g.window()->rect().contains(shown), qPrintable(QStringLiteral("piece at %1, %2 %3 x %4")
                                                                   .arg(shown.x()).arg(shown.y())
                                                                   .arg(shown.width()).arg(shown.height())));
        QVERIFY(shown.right() < g.adultButton.widget()->x());
        // The sound switch in the corner is never covered.
        const QObjectList stack = g.window()->children();
        QVERIFY(stack.indexOf(g.soundButton.widget()) > stack.indexOf(box.widget()));

        // Within reach: carried last, it lies above every other piece (the
        // sound switch alone stays above it), and a press through the window
        // near its top left corner takes it up; a release there leaves it. A
        // snapped piece lies behind the free ones and stays put.
        const QPoint middle = box.widget()->mapTo(g.window(), box.widget()->rect().topLeft() + QPoint(8, 8));
        if (snaps) {
            QTest::mousePress(box.widget(), Qt::LeftButton, {}, box.widget()->rect().center());
            QCOMPARE(g.puzzle().carried(), 0);
            QTest::mouseRelease(box.widget(), Qt::LeftButton, {}, box.widget()->rect().center());
        } else {
            QWindow *window = g.window()->windowHandle();
            QTest::mousePress(window, Qt::LeftButton, {}, middle);
            QCOMPARE(g.puzzle().carried(), int(i));
            QTest::mouseRelease(window, Qt::LeftButton, {}, middle);
        }
        QCOMPARE(box.left(), left);
        QCOMPARE(box.top(), top);
        QCOMPARE(g.puzzle().carried(), 0);
    }

    // A fixed piece ignores the mouse: a press neither brings it to the
    // front nor picks it up, and a free piece carried across it passes
    // above it.
    void fixedPieceIgnoresTheMouse()
    {
        Harness h;
        GameWindow &g = h.openGame();
        const std::vector<Spot> homes = layOut(g, false);
        g.start(TestSeed);
        carryPieceTo(g, 4, Spot{homes[4].x + 10, homes[4].y - 20});
        QCOMPARE(g.puzzle().piece(4).fixed, true);
        QWidget *fixed = g.pieces[4].widget();
        const QObjectList order = fixed->parentWidget()->children();

        g.pickUp(4, 150, 150);
        QCOMPARE(g.puzzle().carried(), 0);
        QCOMPARE(fixed->parentWidget()->children(), order);
        g.carry(4, 3000, 3000);
        QCOMPARE(g.pieces[4].left(), homes[4].x);
        QCOMPARE(g.pieces[4].top(), homes[4].y);
        g.drop(4);
        QCOMPARE(g.puzzle().piecesHome(), 1);
        QCOMPARE(g.puzzle().piece(4).fixed, true);

        // The same with the real mouse.
        QTest::mousePress(fixed, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(g.puzzle().carried(), 0);
        QCOMPARE(fixed->parentWidget()->children(), order);
        moveHeld(fixed, QPoint(200, 150));
        QTest::mouseRelease(fixed, Qt::LeftButton, {}, QPoint(200, 150));
        QCOMPARE(g.pieces[4].left(), homes[4].x);
        QCOMPARE(g.pieces[4].top(), homes[4].y);
        QCOMPARE(g.puzzle().piecesHome(), 1);

        // A free piece picked up goes in front of it and stays there while
        // it is carried across it.
        QWidget *free = g.pieces[20].widget();
        carryPieceTo(g, 20, Spot{9000, 6000});
        QCOMPARE(g.pieces[20].left(), 9000.f);
        QTest::mousePress(free, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(stackPlace(g, 20) > stackPlace(g, 4));
        const QPoint overFixed = fixed->pos() + QPoint(20, 20) - free->pos();
        moveHeld(free, overFixed);
        QVERIFY(free->geometry().intersects(fixed->geometry()));
        QVERIFY(stackPlace(g, 20) > stackPlace(g, 4));
        QTest::mouseRelease(free, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(g.puzzle().piece(20).fixed, false);
        QCOMPARE(g.puzzle().piece(4).fixed, true);
        QCOMPARE(g.pieces[4].left(), homes[4].x);
        QCOMPARE(g.puzzle().piecesHome(), 1);
    }
};

QTEST_MAIN(TestPlay)
#include "tst_play.moc"
