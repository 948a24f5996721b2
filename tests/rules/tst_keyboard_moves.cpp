// A piece moved by keys: taken up over a cell of the board, stepped from
// cell to cell or beside the board, let go as a pointer lets go, or put
// back; and the walk over the loose pieces.
#include "ModelGame.h"

#include <QtTest>

using namespace platform;
using namespace modelgame;

Q_DECLARE_METATYPE(Mode)
Q_DECLARE_METATYPE(QList<Step>)

namespace {
// Where a piece lies over cell (column, row); a column or row of
// piecesPerSide is the place beside the board.
QPointF overCell(Mode mode, int column, int row)
{
    const int side = rules::of(mode).piecesPerSide;
    const std::vector<Integer> edges = rules::cellEdges(rules::boardSize, side);
    const auto offset = [&](int k) {
        return k < side ? double(edges[std::size_t(k)]) : double(rules::boardSize + rules::besideBoardGap);
    };
    return {rules::boardLeft + offset(column), rules::boardTop + offset(row)};
}

Step stepNamed(QChar c)
{
    switch (c.toLatin1()) {
    case 'L': return Step::Left;
    case 'R': return Step::Right;
    case 'U': return Step::Up;
    case 'D': return Step::Down;
    case 'N': return Step::Next;
    default: return Step::Previous;
    }
}
} // namespace

class TestKeyboardMoves : public QObject {
    Q_OBJECT

private slots:
    // Steps from the cell a piece is taken up over (the top left one, for
    // a piece lying off the board): the arrows stop at the board's left
    // and top edges, go one step past its right and bottom edges to beside
    // the board and no further; Tab and Shift+Tab go row by row, round again.
    void steps_data()
    {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::newRow("child, none") << Mode::Child << "" << 0 << 0;
        QTest::newRow("child, left and up stop at the edge") << Mode::Child << "LLUU" << 0 << 0;
        QTest::newRow("child, right twice") << Mode::Child << "RR" << 2 << 0;
        QTest::newRow("child, right past the board") << Mode::Child << "RRR" << 3 << 0;
        QTest::newRow("child, no further than beside") << Mode::Child << "RRRRRR" << 3 << 0;
        QTest::newRow("child, down past the board") << Mode::Child << "DDDD" << 0 << 3;
        QTest::newRow("child, back from beside") << Mode::Child << "RRRL" << 2 << 0;
        QTest::newRow("child, next along the row") << Mode::Child << "NN" << 2 << 0;
        QTest::newRow("child, next to the next row") << Mode::Child << "NNN" << 0 << 1;
        QTest::newRow("child, next round again") << Mode::Child << "NNNNNNNNN" << 0 << 0;
        QTest::newRow("child, previous from the first") << Mode::Child << "P" << 2 << 2;
        QTest::newRow("child, next from beside") << Mode::Child << "RRRN" << 0 << 0;
        QTest::newRow("child, previous from beside") << Mode::Child << "DDDP" << 2 << 2;
        QTest::newRow("adult, to the far corner") << Mode::Adult << "RRRRDDDD" << 4 << 4;
        QTest::newRow("adult, next twelve") << Mode::Adult << "NNNNNNNNNNNN" << 2 << 2;
        QTest::newRow("adult, beside the bottom right") << Mode::Adult << "RRRRRDDDDD" << 5 << 5;
    }
    void steps()
    {
        QFETCH(Mode, mode);
        QFETCH(QString, steps);
        QFETCH(int, column);
        QFETCH(int, row);
        Game game(holding(1));
        game.laidOut(mode, 1);
        game.puzzle.start(Seed);
        // A piece well off the board: taken up over the first cell.
        const int i = game.puzzle.pieceCount();
        game.puzzle.takeUp(i, 0, 0);
        game.puzzle.carry(i, 12000 - game.puzzle.piece(i).left, 200 - game.puzzle.piece(i).top);
        game.puzzle.drop(i);
        game.puzzle.takeUpOverCell(i);
        QCOMPARE(game.puzzle.carried(), i);
        for (const QChar c : steps)
            game.puzzle.stepCarried(stepNamed(c));
        const Piece &piece = game.puzzle.piece(i);
        QCOMPARE(QPointF(piece.left, piece.top), overCell(mode, column, row));
    }

    // Taken up over the cell that holds its middle; let go there it snaps
    // exactly as a pointer's drop would, and only on its own cell.
    void takenUpOverItsCell()
    {
        Game game(holding(1));
        game.laidOut(Mode::Child, 1);
        game.puzzle.start(Seed);
        const Piece &piece = game.puzzle.piece(6); // home: column 2, row 1
        // Its middle over cell (2, 1), its corner well off the cell's.
        game.carryNearHome(6, 800, -700);
        QVERIFY(!piece.fixed);
        game.puzzle.takeUpOverCell(6);
        QCOMPARE(QPointF(piece.left, piece.top), overCell(Mode::Child, 2, 1));
        game.puzzle.drop(6);
        QVERIFY(piece.home);
        QCOMPARE(game.events.told.filter(QStringLiteral("snapped")), QStringList{QStringLiteral("snapped 6")});
    }

    // Escape puts the piece back where it was taken from, still loose; a
    // step or a put-back with nothing in hand changes nothing.
    void putBack()
    {
        Game game(holding(1));
        game.laidOut(Mode::Adult, 1);
        game.puzzle.start(Seed);
        const Piece &piece = game.puzzle.piece(3);
        const QPointF before(piece.left, piece.top);
        game.puzzle.takeUpOverCell(3);
        game.puzzle.stepCarried(Step::Down);
        QVERIFY(QPointF(piece.left, piece.top) != before);
        game.puzzle.putBack();
        QCOMPARE(QPointF(piece.left, piece.top), before);
        QCOMPARE(game.puzzle.carried(), 0);
        QVERIFY(!piece.fixed);
        game.puzzle.stepCarried(Step::Right);
        game.puzzle.putBack();
        QCOMPARE(QPointF(piece.left, piece.top), before);
    }

    // The walk goes to the next loose piece either way, round again,
    // passing the pieces home; with none loose it has nowhere to go.
    void walk_data()
    {
        QTest::addColumn<QList<int>>("home");
        QTest::addColumn<int>("from");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<int>("to");
        QTest::newRow("next") << QList<int>{} << 1 << true << 2;
        QTest::newRow("previous") << QList<int>{} << 2 << false << 1;
        QTest::newRow("round after the last") << QList<int>{} << 9 << true << 1;
        QTest::newRow("round before the first") << QList<int>{} << 1 << false << 9;
        QTest::newRow("past pieces home") << QList<int>{2, 3, 4} << 1 << true << 5;
        QTest::newRow("back past pieces home") << QList<int>{1, 9, 8} << 2 << false << 7;
        QTest::newRow("the only loose one, from itself") << QList<int>{1, 2, 3, 4, 6, 7, 8, 9} << 5 << true << 5;
        QTest::newRow("from a piece home") << QList<int>{4} << 4 << true << 5;
    }
    void walk()
    {
        QFETCH(QList<int>, home);
        QFETCH(int, from);
        QFETCH(bool, forward);
        QFETCH(int, to);
        Game game(holding(1));
        game.laidOut(Mode::Child, 1);
        game.puzzle.start(Seed);
        for (const int i : home)
            game.carryHome(i);
        QCOMPARE(game.puzzle.loosePieceAfter(from, forward), to);
    }

    void walkWithNoneLoose()
    {
        Game game(holding(1));
        game.laidOut(Mode::Child, 1);
        QCOMPARE(game.puzzle.loosePieceAfter(1, true), 0); // before Start nothing is loose
        game.puzzle.start(Seed);
        game.finish();
        QCOMPARE(game.puzzle.loosePieceAfter(1, true), 0);
        QCOMPARE(game.puzzle.loosePieceAfter(9, false), 0);
    }
};

QTEST_APPLESS_MAIN(TestKeyboardMoves)
#include "tst_keyboard_moves.moc"
