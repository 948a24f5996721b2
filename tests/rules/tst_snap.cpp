// Letting a piece go: it snaps home when both distances are under the
// mode's tolerance, and otherwise stays loose where it fell, within reach.
#include "ModelGame.h"

#include <QtTest>

using namespace platform;
using namespace modelgame;

Q_DECLARE_METATYPE(Mode)

class TestSnap : public QObject {
    Q_OBJECT

private slots:
    // At the tolerance's edge, on either axis and both, in each mode: one
    // twip inside snaps, the tolerance itself does not.
    void snapAtTheEdge_data()
    {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<bool>("snaps");
        for (const Mode mode : {Mode::Adult, Mode::Child}) {
            const int t = int(rules::of(mode).snapTolerance);
            const char *name = mode == Mode::Adult ? "adult" : "child";
            const struct {
                int dx, dy;
                bool snaps;
            } rows[] = {
                {0, 0, true},           {t - 1, 0, true},     {0, t - 1, true},      {-(t - 1), -(t - 1), true},
                {t - 1, -(t - 1), true}, {t, 0, false},       {0, t, false},         {-t, 0, false},
                {0, -t, false},         {t, t, false},        {t - 1, t, false},     {t, t - 1, false},
            };
            for (const auto &row : rows)
                QTest::addRow("%s, %d, %d", name, row.dx, row.dy) << mode << row.dx << row.dy << row.snaps;
        }
    }
    void snapAtTheEdge()
    {
        QFETCH(Mode, mode);
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(bool, snaps);
        Game game(holding(1));
        game.laidOut(mode, 1);
        game.puzzle.start(Seed);
        // Every piece, since each has a home of its own.
        for (int i = 1; i <= game.puzzle.pieceCount(); ++i) {
            const Piece &piece = game.puzzle.piece(i);
            game.carryNearHome(i, dx, dy);
            QCOMPARE(piece.home, snaps);
            QCOMPARE(piece.fixed, snaps);
            if (snaps) {
                QCOMPARE(piece.left, Twips(piece.homeLeft));
                QCOMPARE(piece.top, Twips(piece.homeTop));
            } else {
                QCOMPARE(piece.left, Twips(piece.homeLeft + dx));
                QCOMPARE(piece.top, Twips(piece.homeTop + dy));
            }
        }
        QCOMPARE(game.puzzle.piecesHome(), snaps ? game.puzzle.pieceCount() : 0);
        QCOMPARE(game.puzzle.phase(), snaps ? Phase::Ended : Phase::Playing);
    }

    // A piece snaps only to its own cell: let go exactly on a neighbour's,
    // it stays loose there.
    void onlyItsOwnCell()
    {
        Game game(holding(1));
        game.laidOut(Mode::Child, 1);
        game.puzzle.start(Seed);
        const Piece &second = game.puzzle.piece(2);
        const Piece &first = game.puzzle.piece(1);
        game.carryNearHome(1, Twips(second.homeLeft - first.homeLeft), Twips(second.homeTop - first.homeTop));
        QVERIFY(!first.fixed);
        QCOMPARE(first.left, Twips(second.homeLeft));
        QVERIFY(!second.fixed);
    }

    // Let go past the play area's edges, a piece comes back to the nearest
    // place where all of it lies on the area; inside, it lies where it fell.
    void keptWithinReach_data()
    {
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("keptLeft");
        QTest::addColumn<double>("keptTop");
        const double cell = rules::boardSize / 3.0;
        const double right = ReachRight - cell;
        const double bottom = ReachBottom - cell;
        QTest::newRow("inside") << 200.0 << 300.0 << 200.0 << 300.0;
        QTest::newRow("past the left edge") << -500.0 << 300.0 << 0.0 << 300.0;
        QTest::newRow("over the top edge") << 200.0 << -40.0 << 200.0 << 0.0;
        QTest::newRow("on the button column") << ReachRight - 10.0 << 300.0 << right << 300.0;
        QTest::newRow("past the bottom") << 200.0 << ReachBottom + 900.0 << 200.0 << bottom;
        QTest::newRow("far away") << 1e6 << -1e6 << right << 0.0;
        QTest::newRow("just fits") << right << bottom << right << bottom;
    }
    void keptWithinReach()
    {
        QFETCH(double, left);
        QFETCH(double, top);
        QFETCH(double, keptLeft);
        QFETCH(double, keptTop);
        Game game(holding(1));
        game.laidOut(Mode::Child, 1);
        game.puzzle.start(Seed);
        const Piece &piece = game.puzzle.piece(5); // the middle one, far from any home here
        game.puzzle.takeUp(5, 0, 0);
        game.puzzle.carry(5, Twips(left) - piece.left, Twips(top) - piece.top);
        QCOMPARE(double(piece.left), double(Twips(left))); // carried anywhere
        game.puzzle.drop(5);
        QVERIFY(!piece.fixed);
        QCOMPARE(double(piece.left), double(Twips(keptLeft)));
        QCOMPARE(double(piece.top), double(Twips(keptTop)));
    }
};

QTEST_APPLESS_MAIN(TestSnap)
#include "tst_snap.moc"
