// The child's puzzle of any size: which sizes there are, the numbers each
// plays by, and the puzzle that grows by itself as the child finishes them.
#include "game/ChildPuzzleRules.h"
#include "game/GrowingPuzzle.h"

#include <QtTest>

namespace cp = rules::childPuzzle;

class TestGrowing : public QObject {
    Q_OBJECT

private slots:
    void pieceCounts_data()
    {
        QTest::addColumn<int>("pieces");
        QTest::addColumn<int>("grid"); // 0: no such puzzle
        for (int grid = 2; grid <= 10; ++grid)
            QTest::newRow(qPrintable(QString::number(grid * grid))) << grid * grid << grid;
        for (int pieces : {-4, 0, 1, 2, 3, 8, 10, 24, 26, 99, 101, 121, 144})
            QTest::newRow(qPrintable(QString::number(pieces))) << pieces << 0;
    }
    void pieceCounts()
    {
        QFETCH(int, pieces);
        QFETCH(int, grid);
        QCOMPARE(cp::gridOfPieceCount(pieces).value_or(0), grid);
        QCOMPARE(cp::knownGrid(grid), grid != 0);
    }

    // The 9-piece puzzle plays exactly as the child's puzzle always has.
    void nineIsTheChildsPuzzleAsBefore()
    {
        QCOMPARE(cp::usualGrid, 3);
        const ModeRules nine = cp::of(3);
        QCOMPARE(nine.piecesPerSide, rules::child.piecesPerSide);
        QCOMPARE(nine.snapTolerance, rules::child.snapTolerance);
        QCOMPARE(nine.scatterWidth, rules::child.scatterWidth);
        QCOMPARE(nine.scatterHeight, rules::child.scatterHeight);
    }

    // Every size keeps the share of its cell the child had: 300 of 1890.
    void toleranceKeepsItsShareOfTheCell_data()
    {
        QTest::addColumn<int>("grid");
        QTest::addColumn<double>("tolerance");
        QTest::newRow("4 pieces") << 2 << 450.0;
        QTest::newRow("9 pieces") << 3 << 300.0;
        QTest::newRow("25 pieces") << 5 << 180.0;
        QTest::newRow("36 pieces") << 6 << 150.0;
        QTest::newRow("49 pieces") << 7 << 900.0 / 7;
        QTest::newRow("100 pieces") << 10 << 90.0;
    }
    void toleranceKeepsItsShareOfTheCell()
    {
        QFETCH(int, grid);
        QFETCH(double, tolerance);
        QVERIFY2(std::abs(cp::snapTolerance(grid) - tolerance) < 0.01, qPrintable(QString::number(cp::snapTolerance(grid))));
        QCOMPARE(cp::of(grid).snapTolerance, cp::snapTolerance(grid));
    }

    // Thrown pieces land where a 9-piece puzzle's do: smaller ones over the
    // same area, the larger 4 no further right or down than those reach.
    void scatterKeepsPiecesWhereNineLand()
    {
        const double farRight = rules::child.scatterWidth + 1890;
        const double farDown = rules::child.scatterHeight + 1890;
        for (int grid = cp::smallestGrid; grid <= cp::largestGrid; ++grid) {
            const ModeRules size = cp::of(grid);
            const double cell = 5670.0 / grid;
            QVERIFY2(size.scatterWidth + cell <= farRight + 0.01, qPrintable(QString::number(grid)));
            QVERIFY2(size.scatterHeight + cell <= farDown + 0.01, qPrintable(QString::number(grid)));
            QVERIFY(size.scatterWidth > 0 && size.scatterHeight > 0);
            if (grid >= 3) {
                QCOMPARE(size.scatterWidth, rules::child.scatterWidth);
                QCOMPARE(size.scatterHeight, rules::child.scatterHeight);
            }
        }
        QCOMPARE(cp::of(2).scatterWidth + 2835, farRight);
    }

    // The cells step by the running sums, rounded at each step, for every
    // size: one twip apart at most, the last edge at the board's.
    void cellsStepAsTheGridLinesDo()
    {
        QCOMPARE(rules::cellEdges(5670, 4), (std::vector<platform::Integer>{0, 1418, 2836, 4254, 5672}));
        QCOMPARE(rules::cellEdges(5670, 3), (std::vector<platform::Integer>{0, 1890, 3780, 5670}));
        for (int grid = cp::smallestGrid; grid <= cp::largestGrid; ++grid) {
            const std::vector<platform::Integer> edges = rules::cellEdges(rules::boardSize, grid);
            QCOMPARE(int(edges.size()), grid + 1);
            const double cell = double(rules::boardSize) / grid;
            for (int k = 1; k <= grid; ++k)
                QVERIFY2(std::abs(edges[k] - k * cell) <= 2, qPrintable(QStringLiteral("%1: %2").arg(grid).arg(k)));
        }
    }

    // Events, one letter each: F a puzzle of the size now finished, f one
    // of another size, B set back.
    void growsByItself_data()
    {
        QTest::addColumn<int>("largest");
        QTest::addColumn<QString>("events");
        QTest::addColumn<int>("grid");
        QTest::addColumn<int>("inARow");
        QTest::addColumn<int>("grew"); // how many F made it grow
        const auto row = [](const char *name, int largest, const char *events, int grid, int inARow, int grew) {
            QTest::newRow(name) << largest << QString::fromLatin1(events) << grid << inARow << grew;
        };
        row("starts at 4", 5, "", 2, 0, 0);
        row("two finished: not yet", 5, "FF", 2, 2, 0);
        row("three finished: 9", 5, "FFF", 3, 0, 1);
        row("six finished: 16", 5, "FFFFFF", 4, 0, 2);
        row("another size does not count", 5, "FfFf", 2, 2, 0);
        row("nor break the row", 5, "FFfF", 3, 0, 1);
        row("stops at the largest", 3, "FFFFFFFFF", 3, 3, 1);
        row("largest of 4 pieces", 2, "FFFFFF", 2, 3, 0);
        row("up to 100", 10, "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF", 10, 3, 8);
        row("set back", 5, "FFFFFFB", 2, 0, 2);
        row("set back mid-row", 5, "FFB", 2, 0, 0);
        row("grows again after", 5, "FFFFFFBFFF", 3, 0, 3);
    }
    void growsByItself()
    {
        QFETCH(int, largest);
        QFETCH(QString, events);
        QFETCH(int, grid);
        QFETCH(int, inARow);
        QFETCH(int, grew);
        GrowingPuzzle growing(progress::Growth{largest, 2, 0});
        int grown = 0;
        for (const QChar event : events) {
            const int now = growing.grid();
            const int other = now == 2 ? 3 : now - 1;
            switch (event.toLatin1()) {
            case 'F': grown += growing.finished(now); break;
            case 'f': QVERIFY(!growing.finished(other)); break;
            case 'B': growing.setBack(); break;
            }
            QVERIFY(growing.grid() >= 2 && growing.grid() <= largest);
        }
        QCOMPARE(growing.grid(), grid);
        QCOMPARE(growing.state().finishedInARow, inARow);
        QCOMPARE(grown, grew);
        QCOMPARE(growing.state().largest, largest);
    }

    void largestSetByTheGrownUp()
    {
        GrowingPuzzle growing(progress::Growth{5, 4, 2});
        growing.setLargest(3); // lower than where it stands: it comes down, a new row
        QCOMPARE(growing.grid(), 3);
        QCOMPARE(growing.state().finishedInARow, 0);
        growing.finished(3);
        growing.finished(3);
        QVERIFY(!growing.finished(3));
        QCOMPARE(growing.grid(), 3);
        growing.setLargest(6); // raised after a full row: the next finished one grows it
        QVERIFY(growing.finished(3));
        QCOMPARE(growing.grid(), 4);
        growing.setLargest(11); // no such size: nothing changes
        growing.setLargest(1);
        QCOMPARE(growing.state().largest, 6);
        QCOMPARE(growing.grid(), 4);
    }

    // What was kept comes back; what makes no sense starts it again.
    void keptState_data()
    {
        QTest::addColumn<int>("largest");
        QTest::addColumn<int>("grid");
        QTest::addColumn<int>("inARow");
        QTest::addColumn<int>("expectedLargest");
        QTest::addColumn<int>("expectedGrid");
        QTest::addColumn<int>("expectedInARow");
        QTest::newRow("as kept") << 6 << 4 << 2 << 6 << 4 << 2;
        QTest::newRow("past the largest") << 4 << 6 << 2 << 4 << 4 << 0;
        QTest::newRow("unknown size") << 6 << 11 << 2 << 6 << 2 << 0;
        QTest::newRow("no size") << 6 << 0 << 0 << 6 << 2 << 0;
        QTest::newRow("unknown largest") << 42 << 3 << 1 << cp::usualGrowsUpTo << 3 << 1;
        QTest::newRow("negative row") << 6 << 3 << -5 << 6 << 2 << 0;
        QTest::newRow("a huge row") << 6 << 3 << 1000000 << 6 << 3 << 3;
    }
    void keptState()
    {
        QFETCH(int, largest);
        QFETCH(int, grid);
        QFETCH(int, inARow);
        const GrowingPuzzle growing(progress::Growth{largest, grid, inARow});
        QTEST(growing.state().largest, "expectedLargest");
        QTEST(growing.grid(), "expectedGrid");
        QTEST(growing.state().finishedInARow, "expectedInARow");
    }
};

QTEST_GUILESS_MAIN(TestGrowing)
#include "tst_growing.moc"
