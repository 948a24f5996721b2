// A child's jigsaw in the game window: 100 pieces, each in the box that
// holds its tabs, lying where the puzzle says its cell lies; a press beside
// a tab reaches the piece under it; snap and the keyboard work as for
// squares; the board shows the cells' shapes; the grown-ups' game keeps its
// square pieces.
#include "support/Harness.h"
#include "support/Pieces.h"
#include "game/Rules.h"
#include "platform/Keys.h"
#include "platform/Zoom.h"

#include <QtTest>

#include <optional>

using namespace platform;

namespace {

constexpr float ShapesSeed = 31415.93f;

// "こども" and picture 1, cut into a 10 x 10 jigsaw; `level` pictures on offer.
GameWindow &jigsawGame(Harness &h, int grid = 10, int level = 1)
{
    h.writeProgress(QByteArray::number(level) + "\r\n"); // the child's pictures are open
    GameWindow &game = h.openGame();
    game.setChildPuzzleForThisRun(grid, PieceShape::Jigsaw);
    game.seedForShapes = [] { return ShapesSeed; };
    game.chooseChildMode();
    game.choosePicture(1);
    return game;
}

// Where piece i's box must lie: its cell's corner as the puzzle keeps it,
// moved by as much as the box sticks out of the cell.
Spot boxPlaceOf(const GameWindow &game, int i)
{
    const Piece &piece = game.puzzle().piece(i);
    const TwipsBox cell = game.puzzle().outlines().cell(piece.row, piece.column);
    const TwipsBox box = game.puzzle().outlines().box(piece.row, piece.column);
    return {Twips(piece.left + box.left - cell.left), Twips(piece.top + box.top - cell.top)};
}

bool boxLiesRight(GameWindow &game, int i)
{
    const Spot at = boxPlaceOf(game, i);
    const PictureBox &box = game.pieces[Integer(i)];
    return std::abs(box.left() - at.x) < 0.01 && std::abs(box.top() - at.y) < 0.01;
}

void press(QWidget *window, QPoint at, QEvent::Type type)
{
    QWindow *handle = window->windowHandle();
    static int timestamp = 0;
    timestamp += 500;
    qt_handleMouseEvent(handle, QPointF(at), handle->mapToGlobal(QPointF(at)),
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::LeftButton, type,
                        Qt::NoModifier, timestamp);
}

} // namespace

class TestJigsawWindow : public QObject {
    Q_OBJECT

private slots:
    // Every piece has its shape and lies where its cell does, laid out and
    // thrown about alike; the board draws the inner edges as curves.
    void piecesLieInTheirBoxes()
    {
        Harness h;
        GameWindow &game = jigsawGame(h);
        QCOMPARE(game.puzzle().pieceCount(), 100);
        QCOMPARE(game.puzzle().outlines().shape(), PieceShape::Jigsaw);
        for (int i = 1; i <= 100; ++i) {
            QVERIFY(game.pieces[Integer(i)].hasShape());
            QVERIFY2(boxLiesRight(game, i), qPrintable(QStringLiteral("piece %1 laid out").arg(i)));
            QCOMPARE(game.pieces[Integer(i)].accessibleName(), QStringLiteral("かけら %1").arg(i));
        }
        // Each inner edge once: 2 x 10 x 9 curves, and the board's four sides straight.
        QCOMPARE(int(game.curves().size()), 180);
        QCOMPARE(int(game.drawing().size()), 4);
        game.start(TestSeed);
        for (int i = 1; i <= 100; ++i)
            QVERIFY2(boxLiesRight(game, i), qPrintable(QStringLiteral("piece %1 thrown").arg(i)));
    }

    // A press in the gap beside a tab goes to the piece under it, a press
    // on the tab to the piece it belongs to.
    void pressBesideATab()
    {
        Harness h;
        GameWindow &game = jigsawGame(h);
        game.start(TestSeed);
        const PieceOutlines &outlines = game.puzzle().outlines();
        // Piece 1 and its right neighbour, side by side away from home:
        // the one whose tab points into the other lies on top.
        const bool firstHasTab = outlines.tabRightOf(0, 0) > 0;
        const int tabbed = firstHasTab ? 1 : 2;
        const int other = firstHasTab ? 2 : 1;
        const Spot spot{rules::boardLeft + 2500, rules::boardTop + 2500};
        const double cellWidth = outlines.cell(0, 1).left - outlines.cell(0, 0).left;
        const auto placeOf = [&](int i) { return Spot{Twips(spot.x + (i - 1) * cellWidth), spot.y}; };
        carryPieceTo(game, other, placeOf(other));
        carryPieceTo(game, tabbed, placeOf(tabbed));
        QVERIFY(!game.puzzle().piece(1).fixed && !game.puzzle().piece(2).fixed);

        // A window pixel in the tabbed piece's box, outside its shape and
        // well inside the other's; and one well inside its tab.
        const Piece &t = game.puzzle().piece(tabbed);
        const Piece &o = game.puzzle().piece(other);
        const Outline tabbedShape = outlines.outline(t.row, t.column);
        const Outline otherShape = outlines.outline(o.row, o.column);
        const auto boardPoint = [&](const Piece &p, QPoint pixel, double dx = 0, double dy = 0) {
            const TwipsBox cell = outlines.cell(p.row, p.column);
            return TwipsPoint{game.zoom().toTwips(pixel.x() + 0.5) - p.left + cell.left + dx,
                              game.zoom().toTwips(pixel.y() + 0.5) - p.top + cell.top + dy};
        };
        const auto deep = [&](const Piece &p, const Outline &shape, QPoint pixel, bool inside) {
            for (const auto &d : {std::pair{0, 0}, {60, 0}, {-60, 0}, {0, 60}, {0, -60}, {42, 42}, {-42, -42}, {42, -42}, {-42, 42}})
                if (encloses(shape, boardPoint(p, pixel, d.first, d.second)) != inside)
                    return false;
            return true;
        };
        std::optional<QPoint> gap, tab;
        const QRect box = game.pieces[Integer(tabbed)].widget()->geometry();
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                const QPoint p(x, y);
                if (!gap && deep(t, tabbedShape, p, false) && deep(o, otherShape, p, true))
                    gap = p;
                if (!tab && deep(t, tabbedShape, p, true) && deep(o, otherShape, p, false)
                    && !encloses(otherShape, boardPoint(o, p)))
                    tab = p;
            }
        QVERIFY(gap && tab);

        press(game.window(), *gap, QEvent::MouseButtonPress);
        QCOMPARE(game.puzzle().carried(), other);
        press(game.window(), *gap, QEvent::MouseButtonRelease);
        QCOMPARE(game.puzzle().carried(), 0);
        press(game.window(), *tab, QEvent::MouseButtonPress);
        QCOMPARE(game.puzzle().carried(), tabbed);
        press(game.window(), *tab, QEvent::MouseButtonRelease);
    }

    // Dropped near home a piece snaps in, its box where its tabs reach
    // over the neighbours' cells.
    void snapsHome()
    {
        Harness h;
        GameWindow &game = jigsawGame(h);
        game.start(TestSeed);
        for (const int i : {1, 37, 100}) {
            const Spot home = homeOf(game, i);
            carryPieceTo(game, i, {home.x + 20, home.y - 20});
            QVERIFY2(game.puzzle().piece(i).home, qPrintable(QString::number(i)));
            QVERIFY(boxLiesRight(game, i));
            QCOMPARE(game.pieces[Integer(i)].accessibleName(), QStringLiteral("かけら %1 (ぴったり)").arg(i));
        }
        finishPuzzle(game);
        QCOMPARE(game.puzzle().piecesHome(), 100);
        QVERIFY(game.restartButton.isEnabled());
    }

    // By keys: taken up, stepped cell by cell to its own, let go: home.
    void keyboardCarriesHome()
    {
        Harness h;
        GameWindow &game = jigsawGame(h);
        game.start(TestSeed);
        const int i = 55;
        QVERIFY(game.pieceKey(i, Key::Activate));
        QCOMPARE(game.puzzle().carried(), i);
        const Spot home = homeOf(game, i);
        for (int step = 0; step < 101 && (game.puzzle().piece(i).left != home.x || game.puzzle().piece(i).top != home.y);
             ++step) {
            QVERIFY(game.pieceKey(i, Key::Next));
            QVERIFY(boxLiesRight(game, i));
        }
        QVERIFY(game.pieceKey(i, Key::Activate));
        QVERIFY(game.puzzle().piece(i).home);
        QVERIFY(boxLiesRight(game, i));
    }

    // A child's jigsaw left for another picture with "はじめから" waits as
    // it lay: the pictures are offered again with nothing of it on the
    // window, and choosing its picture brings it back, in play; left by
    // "おわり", it is there at the next start.
    void halfDoneWaitsForItsPicture()
    {
        Harness h;
        GameWindow &game = jigsawGame(h, 4, 2);
        game.start(TestSeed);
        carryPieceTo(game, 1, homeOf(game, 1));
        carryPieceTo(game, 6, {6000, 2500});
        QVERIFY(game.puzzle().piece(1).home && !game.puzzle().piece(6).home);
        std::vector<Spot> lying;
        for (int i = 1; i <= 16; ++i)
            lying.push_back({game.puzzle().piece(i).left, game.puzzle().piece(i).top});
        const auto liesAsLeft = [&](GameWindow &g) {
            QCOMPARE(g.puzzle().phase(), Phase::Playing);
            QCOMPARE(g.puzzle().pieceCount(), 16);
            QCOMPARE(g.puzzle().outlines().shape(), PieceShape::Jigsaw);
            QVERIFY(g.puzzle().piece(1).home && g.pieces[Integer(1)].isVisible());
            for (int i = 1; i <= 16; ++i) {
                QCOMPARE(g.puzzle().piece(i).left, lying[std::size_t(i - 1)].x);
                QCOMPARE(g.puzzle().piece(i).top, lying[std::size_t(i - 1)].y);
                QVERIFY2(boxLiesRight(g, i), qPrintable(QString::number(i)));
            }
            QVERIFY(g.clockTimer.isEnabled() && g.restartButton.isEnabled() && !g.startButton.isEnabled());
            // The piece let go last lies on top of the pile, as it did.
            const QObjectList &stacking = g.pieces[Integer(6)].widget()->parentWidget()->children();
            for (int i = 2; i <= 16; ++i)
                QVERIFY2(i == 6 || stacking.indexOf(g.pieces[Integer(i)].widget()) < stacking.indexOf(g.pieces[Integer(6)].widget()),
                         qPrintable(QString::number(i)));
        };

        QVERIFY(game.restartButton.isEnabled());
        QTest::mouseClick(game.restartButton.widget(), Qt::LeftButton);
        QCOMPARE(game.puzzle().phase(), Phase::ChoosingPicture);
        for (int i = 1; i <= 16; ++i)
            QVERIFY(!game.pieces.exists(Integer(i)));
        QVERIFY(game.curves().empty() && game.drawing().empty());
        QVERIFY(game.thumbnails[1].isVisible() && game.thumbnails[2].isVisible());
        QVERIFY(!game.clockTimer.isEnabled() && !game.restartButton.isEnabled() && !game.startButton.isEnabled());
        QVERIFY(game.clockLabel.text().isEmpty());

        game.choosePicture(2); // a new puzzle: laid out, waiting for Start
        QCOMPARE(game.puzzle().phase(), Phase::LaidOut);
        game.start(TestSeed);
        game.restart();
        game.choosePicture(1);
        liesAsLeft(game);

        QTest::mouseClick(game.quitButton.widget(), Qt::LeftButton);
        QVERIFY(!game.isLoaded());
        GameWindow &again = h.openGame();
        liesAsLeft(again);
        QCOMPARE(again.puzzle().chosenPicture(), PictureId(1));
    }

    // The grown-ups' game keeps its 25 square pieces with their borders
    // and its straight grid, whatever the child's puzzle is.
    void grownUpsGameStaysSquare()
    {
        Harness h;
        h.writeProgress("1\r\n");
        GameWindow &game = h.openGame();
        game.setChildPuzzleForThisRun(10, PieceShape::Jigsaw);
        game.chooseAdultMode();
        game.choosePicture(1);
        QCOMPARE(game.puzzle().pieceCount(), 25);
        for (int i = 1; i <= 25; ++i)
            QVERIFY(!game.pieces[Integer(i)].hasShape());
        QVERIFY(game.curves().empty());
        QCOMPARE(int(game.drawing().size()), 12);
    }
};

QTEST_MAIN(TestJigsawWindow)
#include "tst_jigsaw_window.moc"
