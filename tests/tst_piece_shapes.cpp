// A picture box with a shape, as a jigsaw piece is shown: it shows only
// what lies inside its outline, what lies under it shows round the shape,
// a press beside a tab reaches the box under it, and its edge is seen on a
// dark picture and on a light one. Checked on the window's real pixels
// and with presses the window system would deliver, at several zooms.
#include "game/PieceOutlines.h"
#include "platform/Form.h"
#include "platform/PictureBox.h"
#include "platform/Runtime.h"
#include "platform/Zoom.h"

#include <QApplication>
#include <QtTest>

#include <cmath>
#include <memory>
#include <optional>

using namespace platform;

namespace {

const QColor Under(200, 40, 40); // what lies under the piece
const QColor Shown(40, 80, 220); // the piece's picture

class Table : public Form {
public:
    explicit Table(Zoom zoom)
        : Form(zoom)
    {
        setTitle(QStringLiteral("table"));
        setBackColor(rgb(0, 0, 0));
        setWidth(4500);
        setHeight(4500);
    }
};

// A middle piece of a 3 x 3 jigsaw (tabs or blanks on all four sides)
// lying on a plain box.
struct ShapedPiece {
    Table table;
    PictureBox under{table};
    PictureBox piece{table};
    PieceOutlines outlines{3, 5670, PieceShape::Jigsaw, 31415.93f};
    Outline outline = outlines.outline(1, 1);
    TwipsBox holder = outlines.box(1, 1);
    static constexpr Twips At = 600; // the piece's box's top left corner on the table
    int underPresses = 0;
    int piecePresses = 0;

    explicit ShapedPiece(Zoom zoom, const QColor &picture = Shown)
        : table(zoom)
    {
        under.setBackColor(rgb(Under.red(), Under.green(), Under.blue()));
        under.setGeometry(300, 300, 3600, 3600);
        under.onPress = [this](Twips, Twips) { ++underPresses; };
        QImage board(378, 378, QImage::Format_RGB32);
        board.fill(picture);
        const Twips w = Twips(holder.width()), h = Twips(holder.height());
        piece.setGeometry(At, At, w, h);
        piece.setShape(outline, {holder.left, holder.top});
        piece.paintPicture(Picture::fromImage(board), {Twips(holder.left), Twips(holder.top), w, h}, {0, 0, w, h});
        piece.onPress = [this](Twips, Twips) { ++piecePresses; };
        table.show();
    }

    // The board point (twips) under a window pixel's centre.
    TwipsPoint boardPointOf(QPoint pixel) const
    {
        const double perPixel = TwipsPerPixel / table.zoom().factor();
        return {holder.left + (pixel.x() + 0.5) * perPixel - At, holder.top + (pixel.y() + 0.5) * perPixel - At};
    }

    // Inside (or outside) the shape, and `margin` twips from its edge every way.
    bool deep(QPoint pixel, bool inside, double margin) const
    {
        const TwipsPoint p = boardPointOf(pixel);
        if (encloses(outline, p) != inside)
            return false;
        for (int k = 0; k < 16; ++k) {
            const double a = k * M_PI / 8;
            if (encloses(outline, {p.x + margin * std::cos(a), p.y + margin * std::sin(a)}) != inside)
                return false;
        }
        return true;
    }

    QRect boxPixels() const { return piece.widget()->geometry(); }

    // A pixel of the box, deep outside (or inside) the shape.
    std::optional<QPoint> pixelWhere(bool inside) const
    {
        const QRect r = boxPixels();
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (deep({x, y}, inside, 90))
                    return QPoint(x, y);
        return std::nullopt;
    }

    void press(QPoint at)
    {
        QWindow *window = table.window()->windowHandle();
        qt_handleMouseEvent(window, QPointF(at), window->mapToGlobal(QPointF(at)), Qt::LeftButton, Qt::LeftButton,
                            QEvent::MouseButtonPress, Qt::NoModifier, 1000);
        qt_handleMouseEvent(window, QPointF(at), window->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::LeftButton,
                            QEvent::MouseButtonRelease, Qt::NoModifier, 1100);
    }
};

bool near(QRgb pixel, const QColor &colour, int tolerance = 12)
{
    return std::abs(qRed(pixel) - colour.red()) <= tolerance && std::abs(qGreen(pixel) - colour.green()) <= tolerance
           && std::abs(qBlue(pixel) - colour.blue()) <= tolerance;
}

} // namespace

class TestPieceShapes : public QObject {
    Q_OBJECT

private slots:
    void init() { platform::testing::setEndHandler([] {}); }
    void cleanup() { platform::testing::setEndHandler({}); }

    void zooms_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::newRow("zoom 1") << 1.0;
        QTest::newRow("zoom 1.8") << 1.8;
        QTest::newRow("zoom 3.6") << 3.6;
    }

    // Every pixel of the box deep inside the shape shows the picture, every
    // one deep outside it (beside its tabs, in its blanks) what lies under
    // the box.
    void showsOnlyItsShape_data() { zooms_data(); }
    void showsOnlyItsShape()
    {
        QFETCH(double, zoom);
        ShapedPiece s{Zoom(zoom)};
        const QImage shot = s.table.window()->grab().toImage();
        const QRect r = s.boxPixels();
        const double margin = 3.5 * TwipsPerPixel; // past the edge's line and its smooth pixels
        int inside = 0, outside = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                if (s.deep({x, y}, true, margin)) {
                    ++inside;
                    QVERIFY2(near(shot.pixel(x, y), Shown), qPrintable(QStringLiteral("inside at %1, %2: %3").arg(x).arg(y).arg(shot.pixel(x, y), 0, 16)));
                } else if (s.deep({x, y}, false, margin)) {
                    ++outside;
                    QVERIFY2(near(shot.pixel(x, y), Under), qPrintable(QStringLiteral("outside at %1, %2").arg(x).arg(y)));
                }
            }
        QVERIFY(inside > r.width() * r.height() / 4);
        QVERIFY(outside > 0);
    }

    // A press in the gap beside a tab reaches the box under the piece; one
    // inside the shape reaches the piece.
    void pressBesideATabGoesUnder_data() { zooms_data(); }
    void pressBesideATabGoesUnder()
    {
        QFETCH(double, zoom);
        ShapedPiece s{Zoom(zoom)};
        const std::optional<QPoint> gap = s.pixelWhere(false);
        const std::optional<QPoint> inside = s.pixelWhere(true);
        QVERIFY(gap && inside);
        s.press(*gap);
        QCOMPARE(s.underPresses, 1);
        QCOMPARE(s.piecePresses, 0);
        s.press(*inside);
        QCOMPARE(s.underPresses, 1);
        QCOMPARE(s.piecePresses, 1);
        // Without its shape the box is its whole rectangle again.
        s.piece.clearShape();
        s.press(*gap);
        QCOMPARE(s.underPresses, 1);
        QCOMPARE(s.piecePresses, 2);
    }

    // The keyboard's ring runs along the shape, inside it: yellow just
    // inside the edge, and nothing of it beside a tab.
    void focusRingFollowsTheShape()
    {
        ShapedPiece s{Zoom(1.8)};
        s.piece.setTakesFocus(true);
        QApplication::setActiveWindow(s.table.window());
        s.piece.setFocus();
        QVERIFY(s.piece.hasFocus());
        const QImage shot = s.table.window()->grab().toImage();
        const QRect r = s.boxPixels();
        int ringInside = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const bool yellow = near(shot.pixel(x, y), QColor(255, 220, 80), 30);
                if (s.deep({x, y}, false, 15))
                    QVERIFY2(!yellow, qPrintable(QStringLiteral("ring outside the shape at %1, %2").arg(x).arg(y)));
                else if (yellow)
                    ++ringInside;
            }
        // Round the whole shape, as long as its edge.
        QVERIFY2(ringInside > r.width() + r.height(), qPrintable(QString::number(ringInside)));
    }

    // Just inside the edge a light line, and inside that a darker band: on
    // a black picture the line shows, on a white one the band does.
    void edgeIsSeen_data()
    {
        QTest::addColumn<QColor>("picture");
        QTest::addColumn<double>("zoom");
        QTest::newRow("black, zoom 1") << QColor(0, 0, 0) << 1.0;
        QTest::newRow("white, zoom 1") << QColor(255, 255, 255) << 1.0;
        QTest::newRow("black, zoom 3") << QColor(0, 0, 0) << 3.0;
        QTest::newRow("white, zoom 3") << QColor(255, 255, 255) << 3.0;
    }
    void edgeIsSeen()
    {
        QFETCH(QColor, picture);
        QFETCH(double, zoom);
        ShapedPiece s{Zoom(zoom), picture};
        const QImage shot = s.table.window()->grab().toImage();
        const QRect r = s.boxPixels();
        // Along a row through the middle, the first pixel inside the shape
        // and the two design pixels after it.
        const int y = r.center().y();
        int first = -1;
        for (int x = r.left(); x <= r.right() && first < 0; ++x)
            if (encloses(s.outline, s.boardPointOf({x, y})))
                first = x;
        QVERIFY(first > 0);
        const int unit = int(std::lround(zoom));
        int lightest = 0, darkest = 255;
        for (int x = first; x < first + 2 * unit; ++x) {
            lightest = std::max(lightest, qGray(shot.pixel(x, y)));
            darkest = std::min(darkest, qGray(shot.pixel(x, y)));
        }
        const int background = qGray(picture.rgb());
        if (background < 128)
            QVERIFY2(lightest > background + 120, qPrintable(QString::number(lightest)));
        else
            QVERIFY2(darkest < background - 60, qPrintable(QString::number(darkest)));
        // And deeper in, the picture itself.
        QVERIFY(std::abs(qGray(shot.pixel(first + 5 * unit, y)) - background) < 8);
    }
};

QTEST_MAIN(TestPieceShapes)
#include "tst_piece_shapes.moc"
