// The game drawn larger: the zoom that fills a screen, the same play in
// twips at any zoom measured in screen pixels, the grab point staying under
// the pointer, crisp lines, fonts that grow, and pictures drawn from their
// sharper copies.
#include "support/Harness.h"
#include "support/ImageDifference.h"
#include "support/Pieces.h"
#include "platform/Zoom.h"
#include "program/DesignZoom.h"

#include <QFile>
#include <QFont>
#include <QImage>
#include <QRandomGenerator>
#include <QtTest>

#include <cmath>
#include <vector>

using namespace platform;

namespace {

// Where a piece's widget lies, in the window's pixels.
QPoint pixelsOf(const GameWindow &g, Integer i)
{
    return g.pieces[i].widget()->pos();
}

// With the real mouse: take the piece at `grab` pixels inside it, move the
// pointer by `by` pixels in a few steps, let go.
void dragByPixels(GameWindow &g, Integer i, QPoint grab, QPoint by)
{
    QWidget *w = g.pieces[i].widget();
    QTest::mousePress(w, Qt::LeftButton, {}, grab);
    const QPoint start = w->pos() + grab; // in the window
    for (int step = 1; step <= 4; ++step) {
        const QPoint pointer = start + by * step / 4;
        moveHeld(w, pointer - w->pos());
    }
    QTest::mouseRelease(w, Qt::LeftButton, {}, start + by - w->pos());
}

// How far apart two images of one size are, as opaque pictures: mean
// absolute difference per channel.
double difference(const QImage &a, const QImage &b)
{
    return meanDifference(a.convertToFormat(QImage::Format_RGB32), b.convertToFormat(QImage::Format_RGB32));
}

} // namespace

class TestZoom : public QObject {
    Q_OBJECT

private slots:
    // The design's 800 x 600 grown to fill the screen, logical pixels after
    // the desktop's own scaling; shrunk on a smaller screen, down to half.
    void zoomFillsTheScreen_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<double>("desktopScale");
        QTest::addColumn<double>("zoom");
        QTest::newRow("800 x 600") << QSize(800, 600) << 1.0 << 1.0;
        QTest::newRow("1024 x 768") << QSize(1024, 768) << 1.0 << 1.28;
        QTest::newRow("1366 x 768") << QSize(1366, 768) << 1.0 << 1.28;
        QTest::newRow("1920 x 1080") << QSize(1920, 1080) << 1.0 << 1.8;
        QTest::newRow("2560 x 1440") << QSize(2560, 1440) << 1.0 << 2.4;
        QTest::newRow("3840 x 2160 at 2x") << QSize(3840, 2160) << 2.0 << 1.8;
        QTest::newRow("2880 x 1800 at 1.5x") << QSize(2880, 1800) << 1.5 << 2.0;
        QTest::newRow("640 x 480: smaller, all of it shown") << QSize(640, 480) << 1.0 << 0.8;
        QTest::newRow("1024 x 600 netbook") << QSize(1024, 600) << 1.0 << 1.0;
        QTest::newRow("tiny 320 x 240: no smaller than readable") << QSize(320, 240) << 1.0 << 0.5;
        QTest::newRow("portrait 1080 x 1920") << QSize(1080, 1920) << 1.0 << 1.35;
        QTest::newRow("7680 x 4320") << QSize(7680, 4320) << 1.0 << 4.0;
    }
    void zoomFillsTheScreen()
    {
        QFETCH(QSize, screen);
        QFETCH(double, desktopScale);
        QFETCH(double, zoom);
        QCOMPARE(zoomToFill(screen.width() / desktopScale, screen.height() / desktopScale), zoom);
    }

    // A zoom asked for on the command line, lowered to what the screen holds.
    void zoomAskedIsLoweredToFit_data()
    {
        QTest::addColumn<double>("asked");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<double>("zoom");
        QTest::newRow("4 on 800 x 600") << 4.0 << QSize(800, 600) << 1.0;
        QTest::newRow("2 on 1920 x 1080") << 2.0 << QSize(1920, 1080) << 1.8;
        QTest::newRow("1.5 on 1920 x 1080: fits") << 1.5 << QSize(1920, 1080) << 1.5;
        QTest::newRow("1 on 640 x 480") << 1.0 << QSize(640, 480) << 0.8;
    }
    void zoomAskedIsLoweredToFit()
    {
        QFETCH(double, asked);
        QFETCH(QSize, screen);
        QFETCH(double, zoom);
        QCOMPARE(zoomThatFits(asked, screen.width(), screen.height()), zoom);
    }

    // On any screen, the whole game shows at the zoom that fills it: every
    // thumbnail, button, the clock, the preview and the result line lie
    // inside the window.
    void wholeGameShows_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("640 x 480") << QSize(640, 480);
        QTest::newRow("800 x 600") << QSize(800, 600);
        QTest::newRow("1024 x 600") << QSize(1024, 600);
        QTest::newRow("1280 x 1024") << QSize(1280, 1024);
        QTest::newRow("1920 x 1080") << QSize(1920, 1080);
    }
    void wholeGameShows()
    {
        QFETCH(QSize, screen);
        Harness h(screen.width(), screen.height());
        h.writeProgress("6\r\n"); // every thumbnail on offer
        GameWindow &g = h.openGame(Zoom(zoomToFill(screen.width(), screen.height())));
        g.chooseAdultMode();
        const QRect window = g.window()->rect();
        QCOMPARE(window.size(), screen);
        const auto inside = [&](const Control &control, const char *what) {
            QVERIFY2(control.isVisible(), what);
            const QRect at = control.widget()->geometry();
            QVERIFY2(window.contains(at), qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 is cut off")
                                                         .arg(QLatin1String(what)).arg(at.x()).arg(at.y())
                                                         .arg(at.width()).arg(at.height())));
        };
        for (int n = 1; n <= 7; ++n)
            inside(g.thumbnails[n], "a thumbnail");
        g.choosePicture(7);
        finishPuzzle(g);
        QVERIFY(!g.resultLabel.text().isEmpty());
        for (const Control *control : {static_cast<const Control *>(&g.adultButton), static_cast<const Control *>(&g.childButton),
                                       static_cast<const Control *>(&g.startButton), static_cast<const Control *>(&g.restartButton),
                                       static_cast<const Control *>(&g.quitButton), static_cast<const Control *>(&g.soundButton)})
            inside(*control, "a button");
        inside(g.clockLabel, "the clock");
        inside(g.preview, "the preview");
        inside(g.resultLabel, "the result line");
        // Text still large enough to read.
        QVERIFY(g.adultButton.widget()->font().pixelSize() >= 9);
    }

    // The window covers the zoomed screen and the column stands 1800 twips
    // from its right edge, as at zoom 1; only the pixels grow.
    void layoutGrowsWithTheZoom_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::newRow("1") << 1.0;
        QTest::newRow("1.28") << 1.28;
        QTest::newRow("1.8") << 1.8;
        QTest::newRow("2.4") << 2.4;
    }
    void layoutGrowsWithTheZoom()
    {
        QFETCH(double, zoom);
        const QSize screen(int(std::lround(800 * zoom)), int(std::lround(600 * zoom)));
        Harness h(screen.width(), screen.height());
        GameWindow &g = h.openGame(Zoom(zoom));
        QCOMPARE(g.window()->size(), screen);
        QCOMPARE(g.width(), 12000.f);
        QCOMPARE(g.adultButton.left(), 10200.f);
        QCOMPARE(g.adultButton.widget()->geometry(),
                 QRect(int(std::lround(10200 * zoom / 15)), int(std::lround(1500 * zoom / 15)),
                       int(std::lround(11700 * zoom / 15)) - int(std::lround(10200 * zoom / 15)),
                       int(std::lround(2000 * zoom / 15)) - int(std::lround(1500 * zoom / 15))));
        // The design's fonts, z times larger, rounded down.
        QCOMPARE(g.clockLabel.widget()->font().pixelSize(), int(std::floor(24 * zoom + 1e-6)));
        QCOMPARE(g.adultButton.widget()->font().pixelSize(), int(std::floor(19 * zoom + 1e-6)));
        QCOMPARE(g.clockLabel.text(), QStringLiteral("残り時間"));
    }

    // Pieces laid out meet edge to edge in pixels, with neither gap nor
    // overlap, and their homes are the same twips at any zoom.
    void piecesMeetEdgeToEdge()
    {
        Harness h(1920, 1080);
        GameWindow &g = h.openGame(Zoom(1.8));
        layOut(g, false);
        for (int row = 0; row < 5; ++row)
            for (int column = 0; column < 5; ++column) {
                const Integer i = Integer(row * 5 + column + 1);
                const QRect box = g.pieces[i].widget()->geometry();
                QCOMPARE(g.pieces[i].left(), 1500.f + 1134 * column);
                if (column < 4)
                    QCOMPARE(g.pieces[Integer(i + 1)].widget()->x(), box.x() + box.width());
                if (row < 4)
                    QCOMPARE(g.pieces[Integer(i + 5)].widget()->y(), box.y() + box.height());
            }
    }

    // At z = 1.8 the adult tolerance of 100 twips is 12 pixels: a piece let
    // go 10 pixels (83 twips) from its cell snaps home, one let go 16 pixels
    // (133 twips) away stays exactly where it was dropped.
    void snapMeasuredInScreenPixels_data()
    {
        QTest::addColumn<QPoint>("off");
        QTest::addColumn<bool>("snaps");
        QTest::newRow("10 px right") << QPoint(10, 0) << true;
        QTest::newRow("10 px up and left") << QPoint(-10, -10) << true;
        QTest::newRow("16 px right") << QPoint(16, 0) << false;
        QTest::newRow("16 px down") << QPoint(0, 16) << false;
    }
    void snapMeasuredInScreenPixels()
    {
        QFETCH(QPoint, off);
        QFETCH(bool, snaps);
        Harness h(1920, 1080);
        GameWindow &g = h.openGame(Zoom(1.8));
        layOut(g, false);
        const QPoint home = pixelsOf(g, 13);
        const Spot homeTwips{g.pieces[13].left(), g.pieces[13].top()};
        g.start(TestSeed);

        // Carry it from where Start threw it to `off` pixels from home.
        const QPoint grab(30, 30);
        dragByPixels(g, 13, grab, home + off - pixelsOf(g, 13));
        QCOMPARE(g.puzzle().piece(13).fixed, snaps);
        if (snaps) {
            QCOMPARE(pixelsOf(g, 13), home);
            QCOMPARE(g.pieces[13].left(), homeTwips.x);
        } else {
            // In twips, to within a pixel: the home cell and the place
            // Start threw the piece to each lie somewhere inside a pixel.
            QCOMPARE(pixelsOf(g, 13), home + off);
            const float pixel = 15 / 1.8f;
            QVERIFY(std::abs(g.pieces[13].left() - homeTwips.x - off.x() * pixel) < pixel);
            QVERIFY(std::abs(g.pieces[13].top() - homeTwips.y - off.y() * pixel) < pixel);
            // And it lies beyond the tolerance, which is why it stayed.
            QVERIFY(std::max(std::abs(g.pieces[13].left() - homeTwips.x), std::abs(g.pieces[13].top() - homeTwips.y))
                    >= 100);
        }
    }

    // The point taken hold of stays under the pointer, pixel for pixel,
    // through a long wandering drag, at zooms that do not divide 15.
    void grabPointStaysUnderThePointer_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::newRow("1.28") << 1.28;
        QTest::newRow("1.8") << 1.8;
        QTest::newRow("3.3") << 3.3;
    }
    void grabPointStaysUnderThePointer()
    {
        QFETCH(double, zoom);
        Harness h(int(800 * zoom), int(600 * zoom));
        h.writeProgress("1\r\n"); // a picture cleared: the child's pictures are open
        GameWindow &g = h.openGame(Zoom(zoom));
        layOut(g, true);
        g.start(TestSeed);
        QWidget *w = g.pieces[5].widget();
        const QPoint grab(17, 23);
        QTest::mousePress(w, Qt::LeftButton, {}, grab);
        QPoint pointer = w->pos() + grab;
        QRandomGenerator random(42);
        for (int step = 0; step < 2000; ++step) {
            pointer += QPoint(random.bounded(-7, 8), random.bounded(-7, 8));
            pointer = QPoint(std::clamp(pointer.x(), 50, int(700 * zoom)), std::clamp(pointer.y(), 50, int(500 * zoom)));
            moveHeld(w, pointer - w->pos());
            QCOMPARE(w->pos() + grab, pointer);
        }
        QTest::mouseRelease(w, Qt::LeftButton, {}, pointer - w->pos());
    }

    // Lines are whole device pixels wide and grow with the zoom: the grid's
    // lines are 2 pixels at 1.8, the piece's sunken border two rings of 2.
    void linesAreWholePixels()
    {
        Harness h(1920, 1080);
        GameWindow &g = h.openGame(Zoom(1.8));
        layOut(g, false);
        g.start(TestSeed);
        for (int i = 1; i <= 25; ++i) { // every piece away from the board's first column
            carryPieceTo(g, i, Spot{9000, 1500});
            QCOMPARE(g.pieces[Integer(i)].left(), 9000.f);
        }
        QCOMPARE(g.puzzle().piecesHome(), 0);
        const QImage window = g.window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The board's left edge, half way down the second row of cells.
        const int x = int(std::lround(1500 * 1.8 / 15));
        const int y = int(std::lround((1500 + 1134 + 500) * 1.8 / 15));
        QCOMPARE(QColor(window.pixel(x - 1, y)), QColor(Qt::black));
        QCOMPARE(QColor(window.pixel(x, y)), QColor(Qt::white));
        QCOMPARE(QColor(window.pixel(x + 1, y)), QColor(Qt::white));
        QCOMPARE(QColor(window.pixel(x + 2, y)), QColor(Qt::black));

        const QImage piece = g.pieces[1].widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int middle = piece.height() / 2;
        QCOMPARE(QColor(piece.pixel(0, middle)), QColor(128, 128, 128)); // shadow ring
        QCOMPARE(QColor(piece.pixel(1, middle)), QColor(128, 128, 128));
        QCOMPARE(QColor(piece.pixel(2, middle)), QColor(0, 0, 0)); // dark ring
        QCOMPARE(QColor(piece.pixel(3, middle)), QColor(0, 0, 0));
        QVERIFY(QColor(piece.pixel(4, middle)) != QColor(0, 0, 0)); // the picture
    }

    // At z = 1.8 a piece is drawn from the picture's copy at twice its size:
    // closer to that copy's cell than to the picture's own cell blown up.
    void piecesAreDrawnFromTheSharperCopy()
    {
        Harness h(1920, 1080);
        QVERIFY(QFile::copy(sourcePath(QStringLiteral("assets/pictures/1@2x.jpg")), h.folder() + "/1@2x.jpg"));
        GameWindow &g = h.openGame(Zoom(1.8));
        layOut(g, false);
        const Integer i = 7; // row 2, column 2: offsets 1134, 1134 twips
        QWidget *w = g.pieces[i].widget();
        const int ring = 2;
        const QImage drawn = w->grab().toImage().copy(2 * ring, 2 * ring, w->width() - 4 * ring, w->height() - 4 * ring);

        const QImage sharp(sourcePath(QStringLiteral("assets/pictures/1@2x.jpg")));
        const QImage plain(sourcePath(QStringLiteral("assets/pictures/1.jpg")));
        // What the piece shows inside its border: its cell from the top left
        // corner, in design pixels.
        const QRectF shown(1134 / 15.0, 1134 / 15.0, drawn.width() / 1.8, drawn.height() / 1.8);
        const auto cut = [&](const QImage &source, double factor) {
            const QRect part(int(std::lround(shown.x() * factor)), int(std::lround(shown.y() * factor)),
                             int(std::lround(shown.width() * factor)), int(std::lround(shown.height() * factor)));
            return source.copy(part).scaled(drawn.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        };
        const double fromSharp = difference(drawn, cut(sharp, 2));
        const double fromPlain = difference(drawn, cut(plain, 1));
        QVERIFY2(fromSharp < 0.7 * fromPlain,
                 qPrintable(QStringLiteral("from the 2x copy %1, from the picture %2").arg(fromSharp).arg(fromPlain)));
    }
};

QTEST_MAIN(TestZoom)
#include "tst_zoom.moc"
