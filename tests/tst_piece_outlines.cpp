// The pieces' shapes cover the picture exactly: for every size, both
// shapes and several throws, every pixel of the picture lies in one piece,
// never in none, never in two. Tabs stick out of their cells as far as
// their boxes say and never past the board.
//
// A pixel belongs to a piece when its centre lies inside the piece's
// outline (no antialiasing). The outline's own test, platform::encloses,
// is exact to the double's precision, and a centre on an edge two pieces
// share counts for one of them. QPainterPath::contains is not quite: it
// takes a curve for a chain of short lines, and for a curve taken forwards
// and backwards the chains differ, so a centre a hair's breadth from the
// curve (one or two pixels in a hundred thousand) can fall in both pieces
// or in neither. The drawn path is therefore checked against the outline
// everywhere but within a hundredth of a pixel of an edge.
#include "game/ChildPuzzleRules.h"
#include "game/PieceOutlines.h"
#include "platform/OutlinePath.h"
#include "platform/core/RuntimeError.h"

#include <QtTest>

#include <cmath>

namespace cp = rules::childPuzzle;
using platform::TwipsBox;

Q_DECLARE_METATYPE(PieceShape)

namespace {

const float Seeds[] = {0.5f, 31415.93f, 86399.99f};

QString named(int grid, PieceShape shape, float seed)
{
    return QStringLiteral("%1 pieces, %2, seed %3")
        .arg(grid * grid)
        .arg(shape == PieceShape::Jigsaw ? QStringLiteral("jigsaw") : QStringLiteral("squares"))
        .arg(double(seed));
}

} // namespace

class TestPieceOutlines : public QObject {
    Q_OBJECT

private slots:
    void tiling_data()
    {
        QTest::addColumn<int>("grid");
        QTest::addColumn<PieceShape>("shape");
        QTest::addColumn<float>("seed");
        QTest::addColumn<int>("zoom"); // the picture: 378 x 378 pixels at 1, its sharper copy at 3
        for (int grid = cp::smallestGrid; grid <= cp::largestGrid; ++grid)
            for (PieceShape shape : {PieceShape::Square, PieceShape::Jigsaw})
                for (float seed : Seeds)
                    for (int zoom : {1, 3})
                        QTest::newRow(qPrintable(named(grid, shape, seed) + QStringLiteral(", %1x").arg(zoom)))
                            << grid << shape << seed << zoom;
    }
    void tiling()
    {
        QFETCH(int, grid);
        QFETCH(PieceShape, shape);
        QFETCH(float, seed);
        QFETCH(int, zoom);
        const PieceOutlines pieces(grid, rules::boardSize, shape, seed);
        const int side = rules::boardSize * zoom / 15;
        const double pixelsPerTwip = zoom / 15.0;
        std::vector<unsigned char> covered(std::size_t(side) * side, 0);
        for (int row = 0; row < grid; ++row)
            for (int column = 0; column < grid; ++column) {
                const platform::Outline outline = pieces.outline(row, column);
                const TwipsBox box = pieces.box(row, column);
                // Only pixels in the piece's box are asked: the box must
                // hold the whole outline.
                const QRectF drawn = platform::outlinePath(outline, {0, 0}, zoom).boundingRect();
                QVERIFY(drawn.left() >= box.left * pixelsPerTwip - 1e-6 && drawn.right() <= box.right * pixelsPerTwip + 1e-6);
                QVERIFY(drawn.top() >= box.top * pixelsPerTwip - 1e-6 && drawn.bottom() <= box.bottom * pixelsPerTwip + 1e-6);
                const int left = std::max(0, int(std::floor(box.left * pixelsPerTwip)));
                const int right = std::min(side, int(std::ceil(box.right * pixelsPerTwip)));
                const int top = std::max(0, int(std::floor(box.top * pixelsPerTwip)));
                const int bottom = std::min(side, int(std::ceil(box.bottom * pixelsPerTwip)));
                for (int y = top; y < bottom; ++y)
                    for (int x = left; x < right; ++x)
                        if (platform::encloses(outline, {(x + 0.5) / pixelsPerTwip, (y + 0.5) / pixelsPerTwip}))
                            ++covered[std::size_t(y) * side + x];
            }
        int none = 0, twice = 0;
        QString first;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const int count = covered[std::size_t(y) * side + x];
                if (count == 1)
                    continue;
                (count == 0 ? none : twice) += 1;
                if (first.isEmpty())
                    first = QStringLiteral("(%1, %2) in %3 pieces").arg(x).arg(y).arg(count);
            }
        QVERIFY2(none == 0 && twice == 0,
                 qPrintable(QStringLiteral("%1 pixels in no piece, %2 in more than one; the first: %3").arg(none).arg(twice).arg(first)));
    }

    // The path the pieces are drawn with is the outline, at the zoom and
    // from the origin asked for: a pixel's centre is inside the one exactly
    // when it is inside the other, but for centres all but on an edge.
    void pathFollowsTheOutline_data()
    {
        QTest::addColumn<int>("grid");
        QTest::addColumn<PieceShape>("shape");
        QTest::addColumn<double>("zoom");
        for (int grid : {2, 3, 7, 10})
            for (PieceShape shape : {PieceShape::Square, PieceShape::Jigsaw})
                for (double zoom : {1.0, 1.8, 3.0})
                    QTest::newRow(qPrintable(named(grid, shape, Seeds[1]) + QStringLiteral(", zoom %1").arg(zoom)))
                        << grid << shape << zoom;
    }
    void pathFollowsTheOutline()
    {
        QFETCH(int, grid);
        QFETCH(PieceShape, shape);
        QFETCH(double, zoom);
        const PieceOutlines pieces(grid, rules::boardSize, shape, Seeds[1]);
        const double pixelsPerTwip = zoom / 15;
        const double hair = 0.01; // of a pixel
        int near = 0, checked = 0;
        for (int row = 0; row < grid; ++row)
            for (int column = 0; column < grid; ++column) {
                const platform::Outline outline = pieces.outline(row, column);
                const TwipsBox box = pieces.box(row, column);
                // The path from the piece's own corner, as a piece is drawn.
                const QPainterPath path = platform::outlinePath(outline, {box.left, box.top}, zoom);
                const int width = int(std::ceil(box.width() * pixelsPerTwip));
                const int height = int(std::ceil(box.height() * pixelsPerTwip));
                const auto inside = [&](double x, double y) {
                    return platform::encloses(outline, {box.left + x / pixelsPerTwip, box.top + y / pixelsPerTwip});
                };
                for (int y = 0; y < height; ++y)
                    for (int x = 0; x < width; ++x) {
                        const double cx = x + 0.5, cy = y + 0.5;
                        const bool expected = inside(cx, cy);
                        ++checked;
                        if (path.contains(QPointF(cx, cy)) == expected)
                            continue;
                        const bool onAnEdge = inside(cx - hair, cy) != expected || inside(cx + hair, cy) != expected
                                              || inside(cx, cy - hair) != expected || inside(cx, cy + hair) != expected;
                        QVERIFY2(onAnEdge, qPrintable(QStringLiteral("row %1, column %2, pixel (%3, %4)").arg(row).arg(column).arg(x).arg(y)));
                        ++near;
                    }
            }
        QVERIFY2(near * 10000 < checked, qPrintable(QStringLiteral("%1 of %2 pixels differ").arg(near).arg(checked)));
    }

    // Squares are their cells; a jigsaw piece reaches past its cell where a
    // tab of its own points out, and only there, never past the board.
    void boxesFollowTheTabs_data()
    {
        QTest::addColumn<int>("grid");
        QTest::addColumn<float>("seed");
        for (int grid = cp::smallestGrid; grid <= cp::largestGrid; ++grid)
            for (float seed : Seeds)
                QTest::newRow(qPrintable(named(grid, PieceShape::Jigsaw, seed))) << grid << seed;
    }
    void boxesFollowTheTabs()
    {
        QFETCH(int, grid);
        QFETCH(float, seed);
        const PieceOutlines squares(grid, rules::boardSize, PieceShape::Square, seed);
        const PieceOutlines jigsaw(grid, rules::boardSize, PieceShape::Jigsaw, seed);
        const double cell = double(rules::boardSize) / grid;
        const double shortest = cp::tabDepth * cp::tabSmallest * cell - 1e-9;
        const double board = rules::cellEdges(rules::boardSize, grid).back();
        const auto reach = [&](double outside, bool tabOut) {
            return tabOut ? outside >= shortest && outside <= cp::tabDepth * cell + 1e-9 : std::abs(outside) < 1e-6;
        };
        for (int row = 0; row < grid; ++row)
            for (int column = 0; column < grid; ++column) {
                const TwipsBox c = jigsaw.cell(row, column);
                QCOMPARE(squares.box(row, column), c);
                const TwipsBox b = jigsaw.box(row, column);
                const QString where = QStringLiteral("row %1, column %2: cell %3 %4 %5 %6, box %7 %8 %9 %10")
                                          .arg(row).arg(column)
                                          .arg(c.left).arg(c.top).arg(c.right).arg(c.bottom)
                                          .arg(b.left).arg(b.top).arg(b.right).arg(b.bottom);
                QVERIFY2(b.left >= 0 && b.top >= 0 && b.right <= board && b.bottom <= board, qPrintable(where));
                QVERIFY2(reach(c.top - b.top, row > 0 && jigsaw.tabBelow(row - 1, column) < 0), qPrintable(where));
                QVERIFY2(reach(b.bottom - c.bottom, row < grid - 1 && jigsaw.tabBelow(row, column) > 0), qPrintable(where));
                QVERIFY2(reach(c.left - b.left, column > 0 && jigsaw.tabRightOf(row, column - 1) < 0), qPrintable(where));
                QVERIFY2(reach(b.right - c.right, column < grid - 1 && jigsaw.tabRightOf(row, column) > 0), qPrintable(where));
            }
    }

    // The throw's seed draws the tabs: the same seed the same pieces, another
    // seed others, and the tabs point both ways.
    void seedDrawsTheTabs()
    {
        const PieceOutlines one(10, rules::boardSize, PieceShape::Jigsaw, Seeds[1]);
        const PieceOutlines again(10, rules::boardSize, PieceShape::Jigsaw, Seeds[1]);
        const PieceOutlines other(10, rules::boardSize, PieceShape::Jigsaw, Seeds[2]);
        int differ = 0, down = 0, up = 0;
        for (int row = 0; row < 9; ++row)
            for (int column = 0; column < 10; ++column) {
                QCOMPARE(again.tabBelow(row, column), one.tabBelow(row, column));
                QCOMPARE(again.tabRightOf(column, row), one.tabRightOf(column, row));
                differ += other.tabBelow(row, column) != one.tabBelow(row, column);
                (one.tabBelow(row, column) > 0 ? down : up) += 1;
            }
        for (int row = 0; row < 10; ++row)
            for (int column = 0; column < 10; ++column)
                QCOMPARE(again.outline(row, column), one.outline(row, column));
        QVERIFY2(differ > 10, qPrintable(QString::number(differ)));
        QVERIFY2(down > 10 && up > 10, qPrintable(QStringLiteral("%1 down, %2 up").arg(down).arg(up)));
    }

    // Neighbours go round their shared edge in opposite directions along the
    // very same points.
    void neighboursShareTheirEdge()
    {
        const PieceOutlines pieces(4, rules::boardSize, PieceShape::Jigsaw, Seeds[0]);
        const platform::Outline above = pieces.outline(1, 2);
        const platform::Outline below = pieces.outline(2, 2);
        const EdgeCurve &edge = pieces.edgeBelow(1, 2);
        const std::size_t n = edge.steps.size();
        QVERIFY(n > 1);
        // The piece above follows it third (after its top and right edges),
        // the piece below first, backwards.
        const std::size_t aboveStart = pieces.edgeBelow(0, 2).steps.size() + pieces.edgeRightOf(1, 2).steps.size();
        for (std::size_t i = 0; i < n; ++i) {
            const platform::OutlineStep &forwards = below.steps[i];
            const platform::OutlineStep &backwards = above.steps[aboveStart + n - 1 - i];
            QCOMPARE(forwards, edge.steps[i]);
            QCOMPARE(backwards.control1, forwards.control2);
            QCOMPARE(backwards.control2, forwards.control1);
        }
        QCOMPARE(above.steps[aboveStart + n - 1].to, edge.from);
    }

    void outsideTheGridIsAnError()
    {
        const PieceOutlines pieces(3, rules::boardSize, PieceShape::Jigsaw, Seeds[0]);
        QVERIFY_THROWS_EXCEPTION(platform::RuntimeError, pieces.outline(3, 0));
        QVERIFY_THROWS_EXCEPTION(platform::RuntimeError, pieces.edgeBelow(2, 0));
        QVERIFY_THROWS_EXCEPTION(platform::RuntimeError, pieces.edgeRightOf(0, 2));
        QVERIFY_THROWS_EXCEPTION(platform::RuntimeError, pieces.box(0, -1));
    }
};

QTEST_GUILESS_MAIN(TestPieceOutlines)
#include "tst_piece_outlines.moc"
