// The child's puzzle of 4 to 100 pieces: cut, thrown and snapped as the
// 9 always were, growing by itself, and left half done to come back.
#include "ModelGame.h"
#include "game/ChildPuzzleRules.h"

#include <QtTest>

using namespace platform;
using namespace modelgame;

namespace {
// A child's game at `level` whose next new puzzle has `grid` pieces per side.
void chooseChildPuzzle(Game &game, int grid, PieceShape shape = PieceShape::Square)
{
    progress::ChildPuzzleChoice choice = game.puzzle.childPuzzleChoice();
    choice.grid = grid;
    choice.grows = false;
    choice.shape = shape;
    game.puzzle.setChildPuzzleChoice(choice);
}
} // namespace

class TestChildPuzzle : public QObject {
    Q_OBJECT

private slots:
    // Each size cuts grid x grid pieces on the running sums of the cells,
    // throws them within the child's area and snaps them within its share
    // of the cell: one twip inside the tolerance snaps, one past does not.
    void everySize_data()
    {
        QTest::addColumn<int>("grid");
        for (int grid = rules::childPuzzle::smallestGrid; grid <= rules::childPuzzle::largestGrid; ++grid)
            QTest::addRow("%d pieces", grid * grid) << grid;
    }
    void everySize()
    {
        QFETCH(int, grid);
        Game game(holding(1));
        Puzzle &p = game.puzzle;
        chooseChildPuzzle(game, grid);
        game.laidOut(Mode::Child, 1);
        QCOMPARE(p.pieceCount(), grid * grid);
        QCOMPARE(p.outlines().grid(), grid);
        const std::vector<Integer> edges = rules::cellEdges(rules::boardSize, grid);
        for (int i = 1; i <= p.pieceCount(); ++i) {
            const Piece &piece = p.piece(i);
            QCOMPARE(piece.row, (i - 1) / grid);
            QCOMPARE(piece.column, (i - 1) % grid);
            QCOMPARE(int(piece.homeLeft), rules::boardLeft + edges[std::size_t(piece.column)]);
            QCOMPARE(int(piece.homeTop), rules::boardTop + edges[std::size_t(piece.row)]);
        }
        p.start(Seed);
        const ModeRules sizeRules = rules::childPuzzle::of(grid);
        for (int i = 1; i <= p.pieceCount(); ++i) {
            QVERIFY(p.piece(i).left >= 1 && p.piece(i).left <= sizeRules.scatterWidth);
            QVERIFY(p.piece(i).top >= rules::scatterTop && p.piece(i).top < rules::scatterTop + sizeRules.scatterHeight);
        }
        const Twips tolerance = sizeRules.snapTolerance;
        QCOMPARE(double(tolerance), double(Twips(rules::boardSize) / grid * 300 / 1890));
        game.carryNearHome(1, tolerance + 1, 0);
        QVERIFY(!p.piece(1).fixed);
        game.carryNearHome(1, 0, -(tolerance + 1));
        QVERIFY(!p.piece(1).fixed);
        game.carryNearHome(1, tolerance - 1, -(tolerance - 1));
        QVERIFY(p.piece(1).home);
        game.finish();
        QCOMPARE(p.phase(), Phase::Ended);
        QCOMPARE(p.result().kind, Result::Kind::Done);
    }

    // The grown-ups' game stays 5 x 5 squares whatever the child's choice.
    void grownUpsUnchanged()
    {
        Game game(holding(1));
        chooseChildPuzzle(game, 10, PieceShape::Jigsaw);
        game.laidOut(Mode::Adult, 1);
        QCOMPARE(game.puzzle.pieceCount(), 25);
        QCOMPARE(game.puzzle.outlines().shape(), PieceShape::Square);
        QCOMPARE(double(game.puzzle.modeRules().snapTolerance), 100.0);
    }

    // For this run, the command line's size and shape win over the kept
    // choice, which stays as it was.
    void thisRunOnly()
    {
        Game game(holding(1));
        game.puzzle.setChildPuzzleForThisRun(7, PieceShape::Jigsaw);
        game.laidOut(Mode::Child, 1);
        QCOMPARE(game.puzzle.pieceCount(), 49);
        QCOMPARE(game.puzzle.outlines().shape(), PieceShape::Jigsaw);
        QCOMPARE(game.children.kept.grid, 3);
        QCOMPARE(game.children.choicesKept, 0);
    }

    // Growing by itself: three puzzles finished in a row at a size make
    // the next one larger; two do not.
    void growsAfterThree_data()
    {
        QTest::addColumn<int>("finished");
        QTest::addColumn<int>("nextPieces");
        QTest::newRow("two") << 2 << 4;
        QTest::newRow("three") << 3 << 9;
        QTest::newRow("five") << 5 << 9;
        QTest::newRow("six") << 6 << 16;
    }
    void growsAfterThree()
    {
        QFETCH(int, finished);
        QFETCH(int, nextPieces);
        Game game(holding(2));
        progress::ChildPuzzleChoice choice = game.puzzle.childPuzzleChoice();
        choice.grows = true;
        choice.growth = {5, 2, 0};
        game.puzzle.setChildPuzzleChoice(choice);
        for (int k = 0; k < finished; ++k) {
            game.laidOut(Mode::Child, 1 + k % 2);
            game.puzzle.start(Seed);
            game.finish();
            game.puzzle.restart();
        }
        game.laidOut(Mode::Child, 1);
        QCOMPARE(game.puzzle.pieceCount(), nextPieces);
        QCOMPARE(game.children.kept.growth.grid * game.children.kept.growth.grid, nextPieces);
    }

    // A family's photo removed in the corner while the child plays the
    // third one's puzzle: the puzzle in play stays the third photo's, kept
    // under its own id, and the removed photo's puzzle is forgotten.
    void photoRemovedWhilePlaying()
    {
        Game game(holding(0));
        Puzzle &p = game.puzzle;
        const QStringList family{QStringLiteral("0001-first"), QStringLiteral("0002-second"), QStringLiteral("0003-third")};
        p.setFamilyPictures(family);
        chooseChildPuzzle(game, 4);
        game.laidOut(Mode::Child, PictureId::ofFamily(family[0]));
        p.start(Seed);
        game.carryHome(1);
        QVERIFY(p.restart());
        p.choosePicture(PictureId::ofFamily(family[2]));
        p.start(Seed);
        game.carryHome(6);
        QCOMPARE(game.children.waiting.size(), 2);

        p.familyPictureRemoved(family[0]); // the corner removes the first photo
        p.setFamilyPictures(family.mid(1));
        QCOMPARE(game.children.waiting.size(), 1);
        game.carryHome(7); // played on, and left
        QVERIFY(p.restart());
        QCOMPARE(game.children.waiting.size(), 1);
        const progress::HalfDonePuzzle kept = game.children.waiting.last();
        QCOMPARE(kept.picture, PictureId::ofFamily(family[2]));
        QCOMPARE(kept.grid, 4);
        std::vector<int> home;
        for (const progress::PlacedPiece &piece : kept.pieces)
            if (piece.home)
                home.push_back(piece.number);
        QCOMPARE(home, (std::vector<int>{6, 7}));

        // Chosen again, the third photo's puzzle comes back; the removed
        // one is offered no more.
        QVERIFY(!p.acceptsPicture(PictureId::ofFamily(family[0])));
        p.choosePicture(PictureId::ofFamily(family[2]));
        QCOMPARE(p.phase(), Phase::Playing);
        QCOMPARE(p.piecesHome(), 2);
    }

    // A photo removed while its own puzzle is played: played on to the
    // end, but kept no more.
    void playedPhotoRemoved()
    {
        Game game(holding(0));
        Puzzle &p = game.puzzle;
        p.setFamilyPictures({QStringLiteral("0001-first")});
        chooseChildPuzzle(game, 4);
        game.laidOut(Mode::Child, PictureId::ofFamily(QStringLiteral("0001-first")));
        p.start(Seed);
        game.carryHome(1);
        p.familyPictureRemoved(QStringLiteral("0001-first"));
        p.setFamilyPictures({});
        QVERIFY(game.children.waiting.isEmpty());
        game.carryHome(2);
        QVERIFY(p.restart());
        QVERIFY(game.children.waiting.isEmpty());
    }

    // The clock's stop freezes the pieces but finishes nothing: the puzzle
    // stays kept, and comes back with its clock where it stood, held an
    // hour below the stop.
    void clockStopKeepsThePuzzle()
    {
        Game game(holding(1));
        Puzzle &p = game.puzzle;
        chooseChildPuzzle(game, 4);
        game.laidOut(Mode::Child, 1);
        p.start(Seed);
        for (int second = 0; second < 100; ++second)
            p.tick();
        game.carryHome(3);
        QVERIFY(p.restart()); // back to the pictures, the clock kept
        p.choosePicture(1);
        QCOMPARE(p.nextClockValue(), 100);
        QVERIFY(p.piece(3).home);

        game.tickUntilEnded();
        QCOMPARE(p.phase(), Phase::Ended);
        QVERIFY(p.piece(5).fixed && !p.piece(5).home);
        QCOMPARE(game.children.waiting.size(), 1);
        QCOMPARE(game.children.waiting.last().clock, rules::clockCap + 1);

        Game again(holding(1));
        again.children.waiting = game.children.waiting;
        QVERIFY(again.puzzle.resumeHalfDone());
        QCOMPARE(again.puzzle.phase(), Phase::Playing);
        QVERIFY(again.puzzle.piece(3).home);
        QVERIFY(again.puzzle.isLoose(5));
        QCOMPARE(again.puzzle.nextClockValue(), rules::childClockComesBackAtMost);
        again.finish();
        QVERIFY(again.children.waiting.isEmpty());
    }

    // Going back to the pictures in the middle of a puzzle gives nothing
    // up: it waits half done, and the row of finished ones goes on.
    void goingBackKeepsTheRow()
    {
        Game game(holding(2));
        Puzzle &p = game.puzzle;
        progress::ChildPuzzleChoice choice = p.childPuzzleChoice();
        choice.grows = true;
        choice.growth = {5, 2, 0};
        p.setChildPuzzleChoice(choice);
        for (int picture : {1, 2}) {
            game.laidOut(Mode::Child, picture);
            p.start(Seed);
            game.finish();
            QVERIFY(p.restart());
        }
        game.laidOut(Mode::Child, 1);
        p.start(Seed);
        game.carryHome(2);
        QVERIFY(p.restart()); // "はじめから" mid-puzzle: back to the pictures
        QCOMPARE(p.phase(), Phase::ChoosingPicture);
        QCOMPARE(game.children.kept.growth.finishedInARow, 2);
        p.choosePicture(2);
        QCOMPARE(p.pieceCount(), 4);
        p.start(Seed);
        game.finish();
        QCOMPARE(game.children.kept.growth.grid, 3);
        QVERIFY(p.restart());
        game.laidOut(Mode::Child, 2);
        QCOMPARE(p.pieceCount(), 9);
    }

    // After each drop the puzzle is kept as it lies; choosing its picture
    // again brings it back in play, pieces home and loose where they were;
    // finished, it waits no more.
    void halfDoneComesBack()
    {
        Game game(holding(1));
        Puzzle &p = game.puzzle;
        chooseChildPuzzle(game, 4, PieceShape::Jigsaw);
        game.laidOut(Mode::Child, 1);
        const float shapeSeed = 0; // laidOut takes the default
        p.start(Seed);
        game.carryHome(3);
        game.carryNearHome(5, 700, 400);
        QCOMPARE(game.children.waiting.size(), 1);
        const progress::HalfDonePuzzle kept = game.children.waiting.last();
        QCOMPARE(kept.grid, 4);
        QCOMPARE(kept.shape, PieceShape::Jigsaw);
        QCOMPARE(kept.seed, shapeSeed);
        QCOMPARE(kept.picture, (PictureId{1, QString()}));
        const QPointF loose(p.piece(5).left, p.piece(5).top);

        // The window opens again: the puzzle is there, in play.
        Game again(holding(1));
        again.children.waiting = game.children.waiting;
        QVERIFY(again.puzzle.resumeHalfDone());
        QCOMPARE(again.puzzle.phase(), Phase::Playing);
        QCOMPARE(again.puzzle.mode(), Mode::Child);
        QCOMPARE(again.puzzle.chosenPicture(), PictureId(1));
        QCOMPARE(again.puzzle.pieceCount(), 16);
        QVERIFY(again.puzzle.piece(3).home && again.puzzle.piece(3).fixed);
        QCOMPARE(again.puzzle.piecesHome(), 1);
        QCOMPARE(QPointF(again.puzzle.piece(5).left, again.puzzle.piece(5).top), loose);
        QCOMPARE(again.shelf.fetched, QList<PictureId>{1});
        QVERIFY(!again.puzzle.thumbnailShown(1));
        again.finish();
        QCOMPARE(again.puzzle.phase(), Phase::Ended);
        QVERIFY(again.children.waiting.isEmpty());
    }

    // "はじめから" while a child plays goes back to the child's pictures,
    // every one on offer again; the puzzle waits as it lay, a piece in hand
    // put back where it was taken from, and comes back when its picture is
    // chosen again. Another picture is cut anew; the grown-ups' game and
    // the child's before Start cannot go back.
    void backToPicturesWhilePlaying()
    {
        Game game(holding(2));
        Puzzle &p = game.puzzle;
        chooseChildPuzzle(game, 3);
        game.laidOut(Mode::Child, 1);
        QVERIFY(!p.canRestart());
        p.start(Seed);
        p.tick();
        game.carryHome(2);
        game.carryNearHome(4, 2000, 0); // let go far from home: on top of the pile
        const QPointF lying(p.piece(7).left, p.piece(7).top);
        p.takeUp(7, 0, 0);
        p.carry(7, 100, 100); // in hand, never let go
        QVERIFY(p.canRestart());
        game.events.told.clear();
        QVERIFY(p.restart());
        QCOMPARE(p.phase(), Phase::ChoosingPicture);
        QCOMPARE(p.mode(), Mode::Child);
        QCOMPARE(p.pieceCount(), 0);
        QCOMPARE(p.carried(), 0);
        QVERIFY(!p.clockRunning());
        QCOMPARE(p.result().kind, Result::Kind::None);
        QVERIFY(p.thumbnailShown(1) && p.thumbnailShown(2));
        QCOMPARE(game.events.told, QStringList{QStringLiteral("phase %1").arg(int(Phase::ChoosingPicture))});
        QCOMPARE(game.children.waiting.size(), 1);
        QCOMPARE(game.store.reads, 1); // the level is not read again

        p.choosePicture(2);
        QCOMPARE(p.phase(), Phase::LaidOut);
        QCOMPARE(p.piecesHome(), 0);
        QVERIFY(!p.canRestart());
        p.start(Seed);
        QVERIFY(p.restart());
        QCOMPARE(game.children.waiting.size(), 2); // picture 2's, though no piece was moved

        p.choosePicture(1);
        QCOMPARE(p.phase(), Phase::Playing);
        QVERIFY(p.piece(2).home && p.piece(2).fixed);
        QCOMPARE(p.piecesHome(), 1);
        QCOMPARE(QPointF(p.piece(7).left, p.piece(7).top), lying);
        // The pile as it lay: 4, then 7 above it, the others beneath both.
        QCOMPARE(p.looseFromBeneath(), (std::vector<int>{1, 3, 5, 6, 8, 9, 4, 7}));
        game.finish();
        QCOMPARE(p.phase(), Phase::Ended);
        QCOMPARE(game.children.waiting.size(), 1);
        QVERIFY(p.restart());
        QCOMPARE(p.phase(), Phase::ChoosingMode);

        game.laidOut(Mode::Adult, 1);
        p.start(Seed);
        QVERIFY(!p.canRestart());
        QVERIFY(!p.restart());
        QCOMPARE(p.phase(), Phase::Playing);
        QCOMPARE(p.pieceCount(), 25);
    }

    // Chosen again in the child's game, a picture's kept puzzle comes back
    // in play; the grown-ups' game never takes it.
    void halfDoneByPicture()
    {
        Game game(holding(2));
        progress::HalfDonePuzzle kept{{2, QString()}, 2, PieceShape::Square, 0, {{1, true, 0, 0}, {4, false, 3000, 2000}}};
        game.children.waiting << kept;
        game.laidOut(Mode::Adult, 2);
        QCOMPARE(game.puzzle.phase(), Phase::LaidOut);
        QCOMPARE(game.puzzle.pieceCount(), 25);
        game.puzzle.start(Seed);
        game.finish();
        game.puzzle.restart();
        game.laidOut(Mode::Child, 2);
        QCOMPARE(game.puzzle.phase(), Phase::Playing);
        QCOMPARE(game.puzzle.pieceCount(), 4);
        QCOMPARE(game.puzzle.piecesHome(), 1);
        QCOMPARE(QPointF(game.puzzle.piece(4).left, game.puzzle.piece(4).top), QPointF(3000, 2000));
    }

    // A kept piece that lies off the table (a larger screen then, a file
    // edited by hand) comes back where the throw lays the pieces, as near
    // as it can, within reach: never in the table's top left corner, where
    // the sound switch stands. One on the table stays where it was.
    void keptPieceOffTheTable_data()
    {
        QTest::addColumn<QPointF>("kept");
        QTest::addColumn<QPointF>("back");
        const ModeRules thrown = rules::childPuzzle::of(2);
        const double left = rules::scatterLeft, top = rules::scatterTop;
        const double right = left + thrown.scatterWidth - 1, bottom = top + thrown.scatterHeight - 1;
        QTest::newRow("far up and left") << QPointF(-32767, -32767) << QPointF(left, top);
        QTest::newRow("far down and right") << QPointF(32767, 32767) << QPointF(right, bottom);
        QTest::newRow("left of the table") << QPointF(-32767, 3000) << QPointF(left, 3000);
        QTest::newRow("above the table") << QPointF(3000, -1) << QPointF(3000, top);
        QTest::newRow("on the table") << QPointF(6000, 200) << QPointF(6000, 200);
    }
    void keptPieceOffTheTable()
    {
        QFETCH(QPointF, kept);
        QFETCH(QPointF, back);
        Game game(holding(1));
        game.children.waiting << progress::HalfDonePuzzle{
            {1, QString()}, 2, PieceShape::Square, 0, {{1, true, 0, 0}, {2, true, 0, 0}, {3, true, 0, 0}, {4, false, kept.x(), kept.y()}}};
        QVERIFY(game.puzzle.resumeHalfDone());
        const Piece &piece = game.puzzle.piece(4);
        QCOMPARE(QPointF(piece.left, piece.top), back);
        QVERIFY(piece.left >= 0 && piece.left + piece.cell.width <= ReachRight);
        QVERIFY(piece.top >= 0 && piece.top + piece.cell.height <= ReachBottom);
    }

    // A choice the disk would not keep holds for this run, and the puzzle
    // says it was not kept until one is.
    void choiceNotKept()
    {
        Game game(holding(1));
        QVERIFY(game.puzzle.childPuzzleChoiceKept());
        game.children.choiceWritable = false;
        chooseChildPuzzle(game, 6);
        QVERIFY(!game.puzzle.childPuzzleChoiceKept());
        QCOMPARE(game.puzzle.childGrid(), 6);
        QCOMPARE(game.children.kept.grid, 3);
        game.laidOut(Mode::Child, 1);
        QCOMPARE(game.puzzle.pieceCount(), 36);
        game.children.choiceWritable = true;
        chooseChildPuzzle(game, 5);
        QVERIFY(game.puzzle.childPuzzleChoiceKept());
        QCOMPARE(game.children.kept.grid, 5);
    }

    // Leaving, the puzzle in play is kept and on the disk before the game
    // goes; why a puzzle could not be kept is told once.
    void leavingFinishesKeeping()
    {
        Game game(holding(1));
        chooseChildPuzzle(game, 2);
        game.laidOut(Mode::Child, 1);
        game.puzzle.start(Seed);
        game.carryHome(2);
        const int keptBefore = game.children.halfDoneKept;
        QCOMPARE(game.children.finishes, 0);
        game.puzzle.leave();
        QCOMPARE(game.children.halfDoneKept, keptBefore + 1);
        QCOMPARE(game.children.finishes, 1);
        game.children.notKept = QStringLiteral("No space left on device");
        QCOMPARE(game.puzzle.takeHalfDoneNotKept(), QStringLiteral("No space left on device"));
        QCOMPARE(game.puzzle.takeHalfDoneNotKept(), QString());
    }

    // A kept puzzle of a family picture that is gone waits no more: the
    // game opens as it always did.
    void pictureGone()
    {
        Game game(holding(0));
        game.puzzle.setFamilyPictures({QStringLiteral("0001-aaaa")});
        game.children.waiting << progress::HalfDonePuzzle{{0, QStringLiteral("0002-gone")}, 3, PieceShape::Square, 0, {}};
        QVERIFY(!game.puzzle.resumeHalfDone());
        QCOMPARE(game.puzzle.phase(), Phase::ChoosingMode);
        QVERIFY(game.shelf.fetched.isEmpty());
    }

    // A kept puzzle of a picture the child's game does not offer (the
    // level in the file went back to 0): the game opens as it always did.
    void keptPictureNotOffered()
    {
        Game game(holding(0));
        game.children.waiting << progress::HalfDonePuzzle{{1, QString()}, 3, PieceShape::Square, 0, {}};
        QVERIFY(!game.puzzle.resumeHalfDone());
        QCOMPARE(game.puzzle.phase(), Phase::ChoosingMode);
        QCOMPARE(game.puzzle.mode(), Mode::Adult);
        QVERIFY(!game.puzzle.canChooseMode(Mode::Child));
        game.puzzle.chooseMode(Mode::Adult);
        game.puzzle.choosePicture(1);
        QCOMPARE(game.puzzle.pieceCount(), 25);
    }
};

QTEST_APPLESS_MAIN(TestChildPuzzle)
#include "tst_childpuzzle.moc"
