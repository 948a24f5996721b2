// Touch screens and high-resolution screens: a finger carries the pieces
// exactly as the mouse does, and a 2x screen shows the same layout in
// logical pixels with every piece painted at the screen's own resolution.
//
// The program runs at twice the scale unless the run says otherwise
// (QT_SCALE_FACTOR): the tests that are about the 2x screen check that they
// got one; the finger tests hold at any scale and run at 1x as well.
#include "support/Harness.h"
#include "support/Pieces.h"
#include "platform/Form.h"
#include "platform/PictureBox.h"

#include <QApplication>
#include <QImage>
#include <QPointingDevice>
#include <QWindow>
#include <QtTest>

#include <cmath>

using namespace platform;

namespace {

QPointingDevice *finger()
{
    static QPointingDevice *device = QTest::createTouchDevice();
    return device;
}

// The game window with picture 1 laid out on the board.
GameWindow &openLaidOut(Harness &harness, bool child)
{
    if (child)
        harness.writeProgress("1\r\n");
    GameWindow &game = harness.openGame();
    layOut(game, child);
    return game;
}

QWindow *windowOf(GameWindow &game)
{
    return game.window()->windowHandle();
}

// A point of a piece, in the game window's logical pixels.
QPoint inWindow(GameWindow &game, Integer piece, QPoint local)
{
    QWidget *w = game.pieces[piece].widget();
    return w->mapTo(w->window(), local);
}

// Press, moves along the path, release at its end: with one finger or the
// left mouse button, through the window as the system would deliver them.
struct Hand {
    bool touch;
    QWindow *window;

    void press(QPoint at) const
    {
        if (touch)
            QTest::touchEvent(window, finger()).press(0, at, window);
        else
            QTest::mousePress(window, Qt::LeftButton, {}, at);
    }
    void move(QPoint to) const
    {
        if (touch)
            QTest::touchEvent(window, finger()).move(0, to, window);
        else
            QTest::mouseMove(window, to);
    }
    void release(QPoint at) const
    {
        if (touch)
            QTest::touchEvent(window, finger()).release(0, at, window);
        else
            QTest::mouseRelease(window, Qt::LeftButton, {}, at);
    }
};

struct Seen {
    Twips left, top;
    QPoint pixels;
    bool fixed;
    int home; // pieces home
    bool carrying;
    bool operator==(const Seen &) const = default;
};

Seen seen(GameWindow &game, Integer piece)
{
    const Puzzle &puzzle = game.puzzle();
    return {game.pieces[piece].left(), game.pieces[piece].top(), game.pieces[piece].widget()->pos(),
            puzzle.piece(piece).fixed, puzzle.piecesHome(), puzzle.carried() == piece};
}

// A point of the piece that no other control covers, in the window's
// logical pixels, as near its top left corner as there is one.
QPoint uncoveredPointOf(GameWindow &game, Integer piece)
{
    QWidget *w = game.pieces[piece].widget();
    for (int y = 20; y < w->height() - 4; y += 4)
        for (int x = 20; x < w->width() - 4; x += 4) {
            const QPoint at = w->mapTo(w->window(), QPoint(x, y));
            if (w->window()->childAt(at) == w)
                return at;
        }
    return {};
}

char *toString(const Seen &s)
{
    return QTest::toString(QStringLiteral("left %1 top %2 at (%3, %4) fixed %5 home %6 carrying %7")
                               .arg(s.left).arg(s.top).arg(s.pixels.x()).arg(s.pixels.y())
                               .arg(int(s.fixed)).arg(s.home).arg(int(s.carrying)));
}

// A picture of single-pixel black and white squares: any smoothing or
// enlarging shows at once.
QImage checkerboard(int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            image.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    return image;
}

bool white(QRgb pixel)
{
    return qGray(pixel) > 127;
}

} // namespace

class TestTouchHiDpi : public QObject {
    Q_OBJECT

private slots:
    // Before Start a finger moves nothing. After it a finger takes a piece
    // where Start threw it, carries it across the window and back near its
    // home; the piece follows the finger step by step and snaps home by the
    // mode's own tolerance, exactly as it does under the mouse.
    void fingerCarriesAPiece_data()
    {
        QTest::addColumn<bool>("child");
        QTest::addColumn<Integer>("piece");
        QTest::addColumn<QPoint>("miss");
        QTest::addColumn<bool>("snaps");
        // Adult: home within 100 twips (6.7 px); child: within 300 (20 px).
        QTest::newRow("adult, dropped 3 px off") << false << Integer(7) << QPoint(3, -2) << true;
        QTest::newRow("adult, dropped 12 px off") << false << Integer(7) << QPoint(12, 0) << false;
        QTest::newRow("child, dropped 12 px off") << true << Integer(5) << QPoint(12, -12) << true;
        QTest::newRow("child, dropped 25 px off") << true << Integer(5) << QPoint(0, 25) << false;
    }
    void fingerCarriesAPiece()
    {
        QFETCH(bool, child);
        QFETCH(Integer, piece);
        QFETCH(QPoint, miss);
        QFETCH(bool, snaps);

        QList<Seen> steps[2];
        for (bool touch : {true, false}) {
            Harness harness;
            GameWindow &game = openLaidOut(harness, child);
            QVERIFY(QTest::qWaitForWindowExposed(game.window()));
            const Hand hand{touch, windowOf(game)};
            const Twips homeX = game.pieces[piece].left(), homeY = game.pieces[piece].top();
            const QPoint homePixels = game.pieces[piece].widget()->pos();
            const QPoint start = inWindow(game, piece, QPoint(20, 30));
            const QPoint far = start + QPoint(300, 120);
            QList<Seen> &log = steps[touch ? 0 : 1];

            const Seen laidOut = seen(game, piece);
            hand.press(start);
            QCOMPARE(seen(game, piece), laidOut);
            hand.move(far);
            hand.release(far);
            QCOMPARE(seen(game, piece), laidOut);
            QCOMPARE(laidOut.fixed, false);
            QCOMPARE(laidOut.home, 0);

            // The piece lies where the puzzle says Start threw it; the
            // finger takes it at a point no other piece covers.
            game.start(TestSeed);
            const Twips thrownX = game.puzzle().piece(piece).left, thrownY = game.puzzle().piece(piece).top;
            QCOMPARE(game.pieces[piece].left(), thrownX);
            QCOMPARE(game.pieces[piece].top(), thrownY);
            const QPoint grip = uncoveredPointOf(game, piece);
            QVERIFY(!grip.isNull());
            const QPoint gripInPiece = grip - game.pieces[piece].widget()->pos();
            const QPoint away = grip + QPoint(300, 120);
            // Where the point taken hold of lies with the piece at home, `miss` off.
            const QPoint target = homePixels + gripInPiece + miss;

            hand.press(grip);
            log << seen(game, piece);
            QCOMPARE(log.last().carrying, true);
            hand.move(away);
            log << seen(game, piece);
            // The point taken hold of stays under the finger.
            QCOMPARE(log.last().left, thrownX + 300 * 15);
            QCOMPARE(log.last().top, thrownY + 120 * 15);
            QCOMPARE(inWindow(game, piece, gripInPiece), away);
            hand.move(target);
            log << seen(game, piece);
            hand.release(target);
            log << seen(game, piece);

            const Seen &end = log.last();
            QCOMPARE(end.carrying, false);
            if (snaps) {
                QCOMPARE(end.left, homeX);
                QCOMPARE(end.top, homeY);
                QCOMPARE(end.fixed, true);
                QCOMPARE(end.home, 1);
            } else {
                // Moved exactly as far as the finger went; that is `miss`
                // from home to within a pixel, since the home cell and the
                // place Start threw the piece to each lie somewhere inside one.
                QCOMPARE(end.left, thrownX + (target - grip).x() * 15);
                QCOMPARE(end.top, thrownY + (target - grip).y() * 15);
                QVERIFY(std::abs(end.left - homeX - miss.x() * 15) < 15);
                QVERIFY(std::abs(end.top - homeY - miss.y() * 15) < 15);
                QCOMPARE(end.fixed, false);
                QCOMPARE(end.home, 0);
            }
            QCOMPARE(end.pixels, QPoint(qRound(end.left / 15), qRound(end.top / 15)));
            QVERIFY(harness.messages.isEmpty());
        }
        QCOMPARE(steps[0], steps[1]);
    }

    // During a game: the pieces lie about the window and the clock runs. The
    // finger brings the topmost piece home; once fixed, it no longer moves.
    void fingerFinishesAPieceWhilePlaying()
    {
        Harness harness;
        GameWindow &game = openLaidOut(harness, false);
        QVERIFY(QTest::qWaitForWindowExposed(game.window()));
        const Integer top = Integer(piecesOf(false)); // loaded last, lies above the others
        const Twips homeX = game.pieces[top].left(), homeY = game.pieces[top].top();
        game.start(TestSeed);
        QVERIFY(game.clockTimer.isEnabled());
        const Hand hand{true, windowOf(game)};

        const QPoint grip = inWindow(game, top, QPoint(30, 30));
        const QPoint drop = grip + QPoint(qRound(homeX / 15) - game.pieces[top].widget()->x() + 2,
                                          qRound(homeY / 15) - game.pieces[top].widget()->y() - 3);
        hand.press(grip);
        hand.move(grip + QPoint(-40, 25));
        hand.move(drop);
        hand.release(drop);
        QCOMPARE(game.pieces[top].left(), homeX);
        QCOMPARE(game.pieces[top].top(), homeY);
        QCOMPARE(game.puzzle().piece(top).fixed, true);
        QCOMPARE(game.puzzle().piecesHome(), 1);

        const QPoint fixedAt = inWindow(game, top, QPoint(30, 30));
        hand.press(fixedAt);
        hand.move(fixedAt + QPoint(50, 50));
        hand.release(fixedAt + QPoint(50, 50));
        QCOMPARE(game.pieces[top].left(), homeX);
        QCOMPARE(game.pieces[top].top(), homeY);
        QCOMPARE(game.puzzle().piecesHome(), 1);
        QCOMPARE(game.puzzle().carried(), 0);
        QVERIFY(harness.messages.isEmpty());
    }

    // The same window on a 2x screen: every control where it is on a 1x
    // screen, in logical pixels; the window itself has twice the pixels.
    void layoutIsTheSameInLogicalPixels()
    {
        Harness harness;
        GameWindow &game = openLaidOut(harness, false);
        QVERIFY(QTest::qWaitForWindowExposed(game.window()));
        QCOMPARE(game.window()->devicePixelRatioF(), 2.0);

        QCOMPARE(game.window()->size(), QSize(1024, 768));
        QCOMPARE(game.adultButton.widget()->geometry(), QRect(904, 100, 100, 33));
        QCOMPARE(game.quitButton.widget()->geometry(), QRect(904, 313, 100, 34));
        // Pieces edge to edge: 1134 twips are 75.6 pixels, the edges rounded.
        QCOMPARE(game.pieces[1].widget()->geometry(), QRect(100, 100, 76, 76));
        QCOMPARE(game.pieces[2].widget()->geometry(), QRect(176, 100, 75, 76));
        QCOMPARE(game.pieces[25].widget()->geometry(), QRect(402, 402, 76, 76));

        const QPixmap shot = game.window()->grab();
        QCOMPARE(shot.devicePixelRatio(), 2.0);
        QCOMPARE(shot.size(), QSize(2048, 1536));
        // The board's right edge, a 1-pixel white line at x 478: two device
        // pixels wide, black right after it.
        const QImage image = shot.toImage();
        QCOMPARE(image.pixelColor(956, 600), QColor(Qt::white));
        QCOMPARE(image.pixelColor(957, 600), QColor(Qt::white));
        QCOMPARE(image.pixelColor(958, 600), QColor(Qt::black));
    }

    // A piece on a 2x screen: its picture is drawn straight into the
    // device pixels. Each pixel of the picture covers exactly the 2 x 2
    // device pixels under it, wherever the piece's cell starts in the
    // picture (75.6 pixels in, for the second piece), and nothing is
    // smoothed. A copy drawn at 1x and enlarged would start the second
    // piece's cell half a picture pixel off, or blur it.
    void piecesShowThePicturePixelsAtDeviceResolution()
    {
        Harness harness;
        const QImage board = checkerboard(378);
        QVERIFY(board.convertToFormat(QImage::Format_Grayscale8)
                    .save(harness.folder() + QStringLiteral("/1.jpg"), "JPEG", 100));
        GameWindow &game = openLaidOut(harness, false);
        QVERIFY(QTest::qWaitForWindowExposed(game.window()));

        for (Integer i : {Integer(1), Integer(2), Integer(7)}) {
            PictureBox &piece = game.pieces[i];
            const QPixmap grab = piece.widget()->grab();
            QCOMPARE(grab.devicePixelRatio(), 2.0);
            QCOMPARE(grab.size(), piece.widget()->size() * 2);
            const QImage image = grab.toImage();
            const PictureBox::Painting &cut = piece.paintings().front();
            const double x0 = cut.from.left / 15, y0 = cut.from.top / 15; // the cell's corner in the picture
            const int border = 2 * 2;
            int wrong = 0;
            for (int dy = 0; dy < 2 * 70; ++dy)
                for (int dx = 0; dx < 2 * 70; ++dx) {
                    const int px = int(x0 + (dx + 0.5) / 2), py = int(y0 + (dy + 0.5) / 2);
                    if (white(image.pixel(border + dx, border + dy)) != ((px + py) % 2 == 1))
                        ++wrong;
                }
            QVERIFY2(wrong == 0, qPrintable(QStringLiteral("piece %1: %2 device pixels off").arg(i).arg(wrong)));
        }
    }

    // Where a picture is drawn smaller than it is, a 2x screen shows detail
    // a 1x screen cannot: a single-pixel checkerboard drawn at half its size
    // keeps every one of its pixels, one device pixel each.
    void shrunkPictureKeepsEveryPixelAt2x()
    {
        struct Board : Form {
            Board()
            {
                setWidth(6000);
                setHeight(6000);
            }
        } form;
        PictureBox box{form};
        box.setGeometry(1500, 1500, 1560, 1560); // 104 px: 100 inside the border
        box.setBorder(true);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(form.window()));
        const QImage source = checkerboard(200);
        box.paintPicture(Picture::fromImage(source), {0, 0, 3000, 3000}, {0, 0, 1500, 1500});

        const QImage image = box.widget()->grab().toImage();
        QCOMPARE(image.size(), QSize(208, 208));
        int wrong = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x)
                if (image.pixel(4 + x, 4 + y) != source.pixel(x, y))
                    ++wrong;
        QCOMPARE(wrong, 0);
    }
};

int main(int argc, char **argv)
{
    // A 2x screen, unless the run asks for another scale.
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", "2");
    // As the program sets it: a touch that no control takes becomes a mouse.
    QApplication::setAttribute(Qt::AA_SynthesizeMouseForUnhandledTouchEvents, true);
    QApplication app(argc, argv);
    TestTouchHiDpi test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_touch_hidpi.moc"
