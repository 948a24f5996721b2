// The table under the pieces changes size with the screen: loose pieces
// that no longer lie on a smaller table come back within reach, the rest
// stay where they lie, and the game goes on in a window made anew.
#include "ModelGame.h"

#include <QtTest>

using namespace platform;
using namespace modelgame;

Q_DECLARE_METATYPE(Mode)

namespace {
// 1920 x 1080 at the zoom that fills it (1.8), then 800 x 600 at 1: the
// table ends at the button column and the window's bottom edge.
constexpr Twips WideRight = 16000 - 1800;
constexpr Twips WideBottom = 9000;
constexpr Twips SmallRight = 12000 - 1800;
constexpr Twips SmallBottom = 9000;

// Piece i taken up at its corner, carried until that corner lies at
// (left, top) and let go.
void carryTo(Puzzle &puzzle, int i, Twips left, Twips top)
{
    const Piece &piece = puzzle.piece(i);
    puzzle.takeUp(i, 0, 0);
    puzzle.carry(i, left - piece.left, top - piece.top);
    puzzle.drop(i);
}
} // namespace

class TestPlayArea : public QObject {
    Q_OBJECT

private slots:
    // A wide table shrinks under a game in play: the pieces on the part
    // that went come back to its nearest edge, each told as moved; the
    // pieces home and those still on the table stay; growing back moves
    // nothing.
    void shrinkingTableBringsPiecesBack_data()
    {
        QTest::addColumn<Mode>("mode");
        QTest::newRow("adult") << Mode::Adult;
        QTest::newRow("child") << Mode::Child;
    }
    void shrinkingTableBringsPiecesBack()
    {
        QFETCH(Mode, mode);
        Game game(holding(1));
        game.puzzle.setPlayArea(WideRight, WideBottom);
        game.laidOut(mode, 1);
        game.puzzle.start(Seed);
        const Piece &nearRightEdge = game.puzzle.piece(1);
        const Piece &onTheBoard = game.puzzle.piece(2);
        const Piece &home = game.puzzle.piece(3);
        const Piece &lowRight = game.puzzle.piece(4);
        const Twips cell = nearRightEdge.cell.width;
        carryTo(game.puzzle, 1, WideRight - cell - 100, 2000);
        carryTo(game.puzzle, 2, 2000, 2500);
        game.carryHome(3);
        carryTo(game.puzzle, 4, SmallRight - cell + 300, WideBottom - cell);
        QVERIFY(home.home);
        const Integer clock = game.puzzle.nextClockValue();
        game.events.told.clear();

        game.puzzle.setPlayArea(SmallRight, SmallBottom);
        QCOMPARE(nearRightEdge.left, SmallRight - cell);
        QCOMPARE(nearRightEdge.top, Twips(2000));
        QCOMPARE(lowRight.left, SmallRight - cell);
        QCOMPARE(lowRight.top, WideBottom - cell); // the table is as high as before
        QCOMPARE(onTheBoard.left, Twips(2000));
        QCOMPARE(onTheBoard.top, Twips(2500));
        QCOMPARE(home.left, Twips(home.homeLeft));
        QVERIFY(home.home && home.fixed);
        QVERIFY(!nearRightEdge.fixed && !lowRight.fixed);
        QCOMPARE(game.events.told, (QStringList{QStringLiteral("moved 1"), QStringLiteral("moved 4")}));
        QCOMPARE(game.puzzle.phase(), Phase::Playing);
        QCOMPARE(game.puzzle.piecesHome(), 1);
        QCOMPARE(game.puzzle.nextClockValue(), clock);

        // Brought back, they lie on the table: let go again where they are,
        // they stay.
        carryTo(game.puzzle, 1, nearRightEdge.left, nearRightEdge.top);
        QCOMPARE(nearRightEdge.left, SmallRight - cell);

        game.events.told.clear();
        game.puzzle.setPlayArea(WideRight, WideBottom);
        QCOMPARE(nearRightEdge.left, SmallRight - cell);
        QCOMPARE(lowRight.left, SmallRight - cell);
        QVERIFY(game.events.told.isEmpty());
    }

    // A child's puzzle is kept as it lies after the pieces came back, so a
    // start after the screen shrank finds them on the table too; nothing
    // moved, nothing is written.
    void childPuzzleKeptAsBroughtBack()
    {
        Game game(holding(1));
        game.puzzle.setPlayArea(WideRight, WideBottom);
        game.laidOut(Mode::Child, 1);
        game.puzzle.start(Seed);
        carryTo(game.puzzle, 5, WideRight - 2000, 3000);
        const int kept = game.children.halfDoneKept;

        game.puzzle.setPlayArea(WideRight - 100, WideBottom);
        QCOMPARE(game.children.halfDoneKept, kept);

        game.puzzle.setPlayArea(SmallRight, SmallBottom);
        QCOMPARE(game.children.halfDoneKept, kept + 1);
        const progress::HalfDonePuzzle &waiting = game.children.waiting.last();
        bool found = false;
        for (const progress::PlacedPiece &placed : waiting.pieces)
            if (placed.number == 5) {
                found = true;
                QVERIFY(!placed.home);
                QCOMPARE(Twips(placed.left), SmallRight - game.puzzle.piece(5).cell.width);
                QCOMPARE(Twips(placed.top), Twips(3000));
            }
        QVERIFY(found);
    }

    // The adult clock's end freezes the pieces where they lie; on a table
    // that shrank they still come where they can be seen.
    void frozenPiecesComeBackToo()
    {
        Game game(holding(0));
        game.puzzle.setPlayArea(WideRight, WideBottom);
        game.laidOut(Mode::Adult, 1);
        game.puzzle.start(Seed);
        carryTo(game.puzzle, 7, WideRight - 1200, 4000);
        game.tickUntilEnded();
        QCOMPARE(game.puzzle.phase(), Phase::Ended);
        const Piece &frozen = game.puzzle.piece(7);
        QVERIFY(frozen.fixed && !frozen.home);

        game.puzzle.setPlayArea(SmallRight, SmallBottom);
        QCOMPARE(frozen.left, SmallRight - frozen.cell.width);
        QVERIFY(frozen.fixed && !frozen.home);
        QCOMPARE(game.puzzle.phase(), Phase::Ended);
    }

    // A piece in hand while the table shrinks is the player's until let
    // go: then it comes back within reach, as any piece let go there.
    void pieceInHandComesBackWhenLetGo()
    {
        Game game(holding(1));
        game.puzzle.setPlayArea(WideRight, WideBottom);
        game.laidOut(Mode::Child, 1);
        game.puzzle.start(Seed);
        carryTo(game.puzzle, 6, WideRight - 2000, 3000);
        const Piece &piece = game.puzzle.piece(6);
        game.puzzle.takeUp(6, 0, 0);
        game.puzzle.setPlayArea(SmallRight, SmallBottom);
        QCOMPARE(piece.left, WideRight - 2000);
        QCOMPARE(game.puzzle.carried(), 6);
        game.puzzle.drop(6);
        QCOMPARE(piece.left, SmallRight - piece.cell.width);
        QCOMPARE(game.puzzle.carried(), 0);
    }

    // The game told to another listener and shelf goes on as it stands:
    // what happens from then on is told there, and only there.
    void goesOnWithAnotherListener()
    {
        Game game(holding(1));
        game.laidOut(Mode::Child, 1);
        game.puzzle.start(Seed);
        Recorder other;
        Shelf otherShelf;
        game.puzzle.tellTo(other, &otherShelf);
        game.events.told.clear();
        game.carryHome(2);
        QVERIFY(game.events.told.isEmpty());
        QVERIFY(other.told.contains(QStringLiteral("snapped 2")));
        QCOMPARE(game.puzzle.piecesHome(), 1);
        QVERIFY(game.puzzle.restart());
        const qsizetype fetchedBefore = game.shelf.fetched.size();
        game.puzzle.choosePicture(1);
        QCOMPARE(otherShelf.fetched, QList<PictureId>{1});
        QCOMPARE(game.shelf.fetched.size(), fetchedBefore);
        QVERIFY(other.told.contains(QStringLiteral("cut 1")));
    }
};

QTEST_APPLESS_MAIN(TestPlayArea)
#include "tst_play_area.moc"
