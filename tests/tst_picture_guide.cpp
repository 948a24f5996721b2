// The guide: switched on, the child's board shows its picture faintly
// under the pieces, as a wooden puzzle's tray does; off (as it starts), the
// board is black with its white grid; the grown-ups' game never shows it.
// Checked on the window's pixels where no piece lies.
#include "support/Harness.h"
#include "support/Pieces.h"
#include "game/Rules.h"
#include "platform/Zoom.h"

#include <QtTest>

using namespace platform;

namespace {

// The board's pixels that no piece or control covers, as the window shows them.
struct BoardSeen {
    int faint = 0; // neither black nor the grid's white: the guide's picture
    int plain = 0; // black, or the grid's white
    QImage shot;
};

BoardSeen boardSeen(GameWindow &game)
{
    QWidget *window = game.window();
    BoardSeen seen;
    seen.shot = window->grab().toImage();
    const double perTwip = game.zoom().factor() / 15.0;
    const QRect board(int(std::ceil(rules::boardLeft * perTwip)), int(std::ceil(rules::boardTop * perTwip)),
                      int(rules::boardSize * perTwip) - 1, int(rules::boardSize * perTwip) - 1);
    for (int y = board.top(); y <= board.bottom(); y += 2)
        for (int x = board.left(); x <= board.right(); x += 2) {
            if (window->childAt(x, y))
                continue;
            const QRgb p = seen.shot.pixel(x, y);
            if (p == qRgb(0, 0, 0) || p == qRgb(255, 255, 255))
                ++seen.plain;
            else
                ++seen.faint;
        }
    return seen;
}

} // namespace

class TestPictureGuide : public QObject {
    Q_OBJECT

private slots:
    void onlyWhenOnInTheChildsGame_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::newRow("zoom 1") << 1.0;
        QTest::newRow("zoom 1.8") << 1.8;
    }
    void onlyWhenOnInTheChildsGame()
    {
        QFETCH(double, zoom);
        Harness h(int(std::lround(800 * zoom)), int(std::lround(600 * zoom)));
        h.writeProgress("1\r\n"); // the child's pictures are open
        GameWindow &game = h.openGame(Zoom(zoom));
        QVERIFY(!game.guide()); // off until switched on
        layOut(game, true);
        game.start(TestSeed);

        const BoardSeen off = boardSeen(game);
        QVERIFY(off.plain > 1000);
        QCOMPARE(off.faint, 0);

        game.setGuide(true);
        const BoardSeen on = boardSeen(game);
        QVERIFY2(on.faint > on.plain, qPrintable(QStringLiteral("%1 faint, %2 plain").arg(on.faint).arg(on.plain)));
        // Faint: far darker than the picture itself, which is bright.
        double sum = 0;
        int n = 0;
        const QRect boardPixels = QRectF(rules::boardLeft * zoom / 15, rules::boardTop * zoom / 15,
                                         rules::boardSize * zoom / 15, rules::boardSize * zoom / 15)
                                      .toAlignedRect();
        for (int y = boardPixels.top(); y < boardPixels.bottom(); y += 3)
            for (int x = boardPixels.left(); x < boardPixels.right(); x += 3)
                if (!game.window()->childAt(x, y)) {
                    sum += qGray(on.shot.pixel(x, y));
                    ++n;
                }
        QVERIFY(n > 0);
        QVERIFY2(sum / n > 15 && sum / n < 110, qPrintable(QString::number(sum / n)));

        // Off again: the black board with its grid.
        game.setGuide(false);
        QCOMPARE(boardSeen(game).faint, 0);

        // Nothing of it once the game is over and the board is cleared.
        game.setGuide(true);
        finishPuzzle(game);
        game.restart();
        QCOMPARE(boardSeen(game).faint, 0);
    }

    // The grown-ups' game looks the same, pixel for pixel, with it on.
    void neverInTheGrownUpsGame()
    {
        Harness h;
        GameWindow &game = h.openGame();
        game.setGuide(true);
        layOut(game, false);
        game.start(TestSeed);
        const BoardSeen on = boardSeen(game);
        QCOMPARE(on.faint, 0);
        game.setGuide(false);
        QCOMPARE(game.window()->grab().toImage(), on.shot);
    }
};

QTEST_MAIN(TestPictureGuide)
#include "tst_picture_guide.moc"
