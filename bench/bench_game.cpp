// How fast the game answers a child: choosing a picture (a small one and a
// camera photo), one step of carrying a piece, a snap, and a whole game.
// Runs offscreen; "+paint" variants also let the window paint what the
// event changed, which the offscreen platform really does (into its
// backing store), so the painting is measured, not skipped. The counters
// tell how many widgets painted and how many pixels per event.
#include "support/Harness.h"
#include "support/Pictures.h"
#include "support/Pieces.h"
#include "game/PieceOutlines.h"
#include "platform/ControlArray.h"
#include "platform/Form.h"
#include "platform/Picture.h"
#include "platform/Zoom.h"
#include "progress/GameFiles.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <optional>
#include <string>

using namespace platform;

namespace {

// Counts what the window paints.
class PaintCounter : public QObject {
public:
    qint64 paints = 0; // paint events received by widgets
    qint64 pixels = 0; // area those events asked to paint

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            for (const QRect &r : static_cast<QPaintEvent *>(event)->region())
                pixels += qint64(r.width()) * r.height();
        }
        return false;
    }
};

PaintCounter &paintCounter()
{
    static PaintCounter counter;
    return counter;
}

// Let the window paint what changed, as the event loop would next.
void paint()
{
    QCoreApplication::sendPostedEvents();
}

// A camera photo as "1.jpg", made once before any timing.
const QString &photoPath()
{
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString file = folder.filePath(QStringLiteral("1.jpg"));
        cameraPhoto().save(file, "JPEG", 90);
        return file;
    }();
    return path;
}

int pieces(GameWindow &game)
{
    return int(game.pieces.count()) - 1;
}

// The mouse as the window system reports it.
struct Mouse {
    QWindow *window;
    Qt::MouseButtons held = Qt::NoButton;
    int timestamp = 0;

    void send(QEvent::Type type, Qt::MouseButton button, QPoint at)
    {
        if (type == QEvent::MouseButtonPress)
            held |= button;
        if (type == QEvent::MouseButtonRelease)
            held &= ~Qt::MouseButtons(button);
        timestamp += 500;
        qt_handleMouseEvent(window, QPointF(at), window->mapToGlobal(QPointF(at)), held, button, type,
                            Qt::NoModifier, timestamp);
    }
};

// A point of the piece that no other piece covers.
std::optional<QPoint> visiblePointOf(GameWindow &game, int i)
{
    QWidget *widget = game.pieces[Integer(i)].widget();
    const QRect r = widget->geometry();
    for (int y = r.top() + 2; y < r.bottom(); y += 4)
        for (int x = r.left() + 2; x < r.right(); x += 4)
            if (game.window()->childAt(QPoint(x, y)) == widget)
                return QPoint(x, y);
    return std::nullopt;
}

// Painting done while the timing is paused, left out of the counters.
struct Untimed {
    qint64 paints = 0, pixels = 0;
    qint64 startPaints = 0, startPixels = 0;
    void begin()
    {
        startPaints = paintCounter().paints;
        startPixels = paintCounter().pixels;
    }
    void end()
    {
        paints += paintCounter().paints - startPaints;
        pixels += paintCounter().pixels - startPixels;
    }
};

void reportPaints(benchmark::State &state, qint64 paintsBefore, qint64 pixelsBefore, const Untimed &untimed = {})
{
    const PaintCounter &counter = paintCounter();
    const double n = double(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["widgets_painted"] = double(counter.paints - paintsBefore - untimed.paints) / n;
    state.counters["pixels_painted"] = double(counter.pixels - pixelsBefore - untimed.pixels) / n;
}

// The game drawn at a zoom, on the screen that zoom fills.
struct Zoomed {
    Zoom zoom;
    QSize screen() const
    {
        return QSize(int(std::lround(800 * zoom.factor())), int(std::lround(600 * zoom.factor())));
    }
};

// The picture's sharper copies beside it, as installed.
void addSharperCopies(const Harness &h)
{
    for (const char *copy : {"1@2x.jpg", "1@3x.jpg"})
        QFile::copy(sourcePath(QStringLiteral("assets/pictures/") + QLatin1String(copy)),
                    h.folder() + QLatin1Char('/') + QLatin1String(copy));
}

// "おとな" and a thumbnail: the picture is read, cut into 25 pieces, each
// painted with its cell, laid on the board, the grid drawn. At a zoom the
// pieces are drawn from the sharper copy it needs.
// A family's picture is chosen the same way, from its page of thumbnails,
// once a photo has been added to the album.
void PictureChoice(benchmark::State &state, bool photo, bool withPaint, double zoom, bool family = false)
{
    const Zoomed zoomed{Zoom(zoom)};
    Harness h(zoomed.screen().width(), zoomed.screen().height());
    if (family) {
        const album::AddResult added = album::FamilyAlbum(h.files().familyPicturesFolder()).add(photoPath());
        if (added.outcome != album::AddResult::Added) {
            state.SkipWithError("the photo was not added to the album");
            return;
        }
    } else if (photo) {
        QFile::remove(h.folder() + QStringLiteral("/1.jpg"));
        QFile::copy(photoPath(), h.folder() + QStringLiteral("/1.jpg"));
    } else {
        addSharperCopies(h);
    }
    h.writeProgress("1\r\n"); // picture 1 is cleared: finishing it saves nothing
    GameWindow &game = h.openGame(zoomed.zoom);
    QCoreApplication::processEvents(); // shown and exposed
    const qint64 paints = paintCounter().paints, pixels = paintCounter().pixels;
    Untimed untimed;
    for (auto _ : state) {
        QTest::mouseClick(game.adultButton.widget(), Qt::LeftButton);
        if (family) {
            QTest::mouseClick(game.pageButton.widget(), Qt::LeftButton);
            QTest::mouseClick(game.familyThumbnails[1].widget(), Qt::LeftButton);
        } else {
            QTest::mouseClick(game.thumbnails[1].widget(), Qt::LeftButton);
        }
        if (withPaint)
            paint();
        state.PauseTiming();
        untimed.begin();
        if (pieces(game) != 25 || !h.messages.isEmpty()) {
            state.SkipWithError("the picture was not cut");
            break;
        }
        // The game played to its end and started over: the pieces go again.
        finishPuzzle(game);
        QTest::mouseClick(game.restartButton.widget(), Qt::LeftButton);
        paint();
        untimed.end();
        state.ResumeTiming();
    }
    reportPaints(state, paints, pixels, untimed);
}

// Reading the picture file alone: how much of a picture choice is decoding.
// The file is checked as it is loaded; the part the board shows (its top
// left 378 x 378 design pixels) is decoded when the board takes it.
void ReadPicture(benchmark::State &state, bool photo)
{
    const QString path = photo ? photoPath() : sourcePath(QStringLiteral("assets/pictures/1.jpg"));
    for (auto _ : state) {
        const Picture picture = loadPicture(path);
        const Picture::Pixels board = picture.pixelsFor(QRectF(0, 0, 378, 378), 1.0);
        if (board.image.isNull()) {
            state.SkipWithError("the board's part was not decoded");
            break;
        }
        benchmark::DoNotOptimize(board.image.constBits());
    }
}

// A board of 25 pieces, laid out and scattered by Start with the tests'
// seed, so that every run times the same board.
struct CarryingGame {
    Zoomed zoomed;
    Harness h;
    GameWindow &game;
    Mouse mouse;
    QPoint pointer;

    explicit CarryingGame(double zoom = 1)
        : zoomed{Zoom(zoom)}
        , h(zoomed.screen().width(), zoomed.screen().height())
        , game((addSharperCopies(h), h.openGame(zoomed.zoom)))
        , mouse{nullptr}
    {
        QCoreApplication::processEvents();
        game.seedForStart = [] { return TestSeed; };
        mouse.window = game.window()->windowHandle();
        newGame();
    }

    // Mode, picture and Start, with the mouse.
    void newGame()
    {
        QTest::mouseClick(game.adultButton.widget(), Qt::LeftButton);
        QTest::mouseClick(game.thumbnails[1].widget(), Qt::LeftButton);
        QTest::mouseClick(game.startButton.widget(), Qt::LeftButton);
        paint();
    }

    bool takeUp(int i)
    {
        const std::optional<QPoint> at = visiblePointOf(game, i);
        if (!at)
            return false;
        pointer = *at;
        mouse.send(QEvent::MouseButtonPress, Qt::LeftButton, pointer);
        return game.puzzle().carried() == i;
    }
};

// One step of carrying a piece: a mouse move over a board of 25 pieces.
void DragStep(benchmark::State &state, bool withPaint, double zoom)
{
    CarryingGame g(zoom);
    int taken = 1;
    while (taken <= 25 && !g.takeUp(taken))
        ++taken;
    if (taken > 25) {
        state.SkipWithError("no piece could be taken up");
        return;
    }
    const qint64 paints = paintCounter().paints, pixels = paintCounter().pixels;
    int step = 0;
    for (auto _ : state) {
        // To and fro, a few pixels at a time, as a hand moves.
        const int dx = (step++ / 20) % 2 == 0 ? 3 : -3;
        g.pointer += QPoint(dx, 1 - (step % 3));
        g.mouse.send(QEvent::MouseMove, Qt::NoButton, g.pointer);
        if (withPaint)
            paint();
    }
    reportPaints(state, paints, pixels);
    // The steps really carried the piece: one more moves it by 5 pixels.
    const Twips before = g.game.pieces[Integer(taken)].left();
    g.mouse.send(QEvent::MouseMove, Qt::NoButton, g.pointer + QPoint(5, 0));
    if (std::abs(g.game.pieces[Integer(taken)].left() - before - 75 / zoom) > 0.01)
        state.SkipWithError("the piece does not follow the mouse");
}

// A piece dropped just off its home: it snaps in and is fixed. Each round
// the piece lies 10 pixels right of the place 45 twips right of and above
// its home (carried there untimed); the press, the last 10 pixels of the
// carry and the release onto that place are timed. A game's last piece is
// never snapped, so no round times the end of the game: after 24 the game
// is finished and a new one laid out, untimed.
void Snap(benchmark::State &state)
{
    CarryingGame g;
    GameWindow &game = g.game;
    const qint64 paints = paintCounter().paints, pixels = paintCounter().pixels;
    Untimed untimed;
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        untimed.begin();
        if (i == 24) {
            finishPuzzle(game);
            QTest::mouseClick(game.restartButton.widget(), Qt::LeftButton);
            g.newGame();
            i = 0;
        }
        ++i;
        const Spot home = homeOf(game, i);
        carryPieceTo(game, i, Spot{home.x + 45 + 150, home.y - 45});
        paint();
        PictureBox &piece = game.pieces[Integer(i)];
        QWidget *widget = piece.widget();
        const bool ready = !game.puzzle().piece(i).fixed && piece.left() == home.x + 195;
        untimed.end();
        state.ResumeTiming();
        if (!ready) {
            state.SkipWithError("the piece was not carried next to its home");
            break;
        }

        QTest::mousePress(widget, Qt::LeftButton, {}, QPoint(20, 20));
        moveHeld(widget, QPoint(10, 20));
        QTest::mouseRelease(widget, Qt::LeftButton, {}, QPoint(10, 20));
        paint();

        if (!game.puzzle().piece(i).fixed || game.puzzle().piecesHome() != i) {
            state.SkipWithError("the piece did not snap");
            break;
        }
    }
    reportPaints(state, paints, pixels, untimed);
}

// A whole game as a quick player plays it: mode, picture, Start, every
// piece carried home in five steps with the window painting after each,
// and the restart.
void WholeGame(benchmark::State &state)
{
    Harness h;
    h.writeProgress("1\r\n"); // picture 1 is cleared: no save in the way
    GameWindow &game = h.openGame();
    QCoreApplication::processEvents();
    game.seedForStart = [] { return TestSeed; }; // every round the same board
    Mouse mouse{game.window()->windowHandle()};
    for (auto _ : state) {
        QTest::mouseClick(game.adultButton.widget(), Qt::LeftButton);
        QTest::mouseClick(game.thumbnails[1].widget(), Qt::LeftButton);
        paint();
        QTest::mouseClick(game.startButton.widget(), Qt::LeftButton);
        paint();
        for (int i = 1; i <= 25; ++i) {
            PictureBox &piece = game.pieces[Integer(i)];
            piece.bringToFront(); // on top, so the press finds it
            const QPoint grip = piece.widget()->geometry().topLeft() + QPoint(10, 10);
            const Spot home = homeOf(game, i);
            const QPoint target = grip + QPoint(int(std::lround((home.x - piece.left()) / 15.0)),
                                                int(std::lround((home.y - piece.top()) / 15.0)));
            mouse.send(QEvent::MouseButtonPress, Qt::LeftButton, grip);
            for (int s = 1; s <= 5; ++s) {
                mouse.send(QEvent::MouseMove, Qt::NoButton, grip + (target - grip) * s / 5);
                paint();
            }
            mouse.send(QEvent::MouseButtonRelease, Qt::LeftButton, target);
            paint();
        }
        if (game.puzzle().piecesHome() != 25 || !game.restartButton.isEnabled()) {
            state.SkipWithError("the game was not finished");
            break;
        }
        QTest::mouseClick(game.restartButton.widget(), Qt::LeftButton);
        paint();
    }
}


// A jigsaw cut as the game window shows one: every piece a picture box in
// the box that holds its tabs, with its shape, painted from the picture's
// sharper copy, and the cells' shapes drawn on the surface under them;
// half the pieces home, the others lying over the board's right half and
// The jigsaw benchmarks' screen: 3840 x 2160 at zoom 3.6.
const Zoom OnTheLargeScreen(3.6);

// beside it, as in a half-done puzzle. On a 3840 x 2160 screen at zoom 3.6.
class JigsawTable : public Form {
public:
    ControlArray<PictureBox> pieces{*this};

    explicit JigsawTable(Zoom zoom)
        : Form(zoom)
    {
        setTitle(QStringLiteral("jigsaw"));
        setBackColor(rgb(0, 0, 0));
        setWidth(Twips(zoom.toTwips(3840)));
        setHeight(Twips(zoom.toTwips(2160)));
        PictureBox &design = pieces.addDesigned(0);
        design.setBorder(true);
        design.setVisible(false);
    }

    void cut(const Picture &picture, int grid, PieceShape shape)
    {
        const PieceOutlines outlines(grid, rules::boardSize, shape, TestSeed);
        for (int row = 0; row < grid; ++row)
            for (int column = 0; column < grid; ++column) {
                const Integer i = Integer(row * grid + column + 1);
                const TwipsBox box = outlines.box(row, column);
                pieces.load(i);
                PictureBox &piece = pieces[i];
                piece.setBorder(shape == PieceShape::Square);
                piece.setWidth(Twips(box.width()));
                piece.setHeight(Twips(box.height()));
                if (shape == PieceShape::Jigsaw)
                    piece.setShape(outlines.outline(row, column), {box.left, box.top});
                const bool home = (row + column) % 2 == 0;
                const double left = home ? rules::boardLeft + box.left : rules::boardLeft + rules::boardSize / 2 + 97.0 * (i % 41) * grid / 10;
                const double top = home ? rules::boardTop + box.top : rules::boardTop + 53.0 * (i % 97);
                piece.move(Twips(left), Twips(top));
                piece.setVisible(true);
                const TwipsRect part{Twips(box.left), Twips(box.top), Twips(box.width()), Twips(box.height())};
                piece.paintPicture(picture, part, {0, 0, part.width, part.height});
            }
        const auto onBoard = [](TwipsPoint p) { return TwipsPoint{p.x + rules::boardLeft, p.y + rules::boardTop}; };
        for (int row = 0; row < grid; ++row)
            for (int column = 0; column < grid; ++column)
                for (const EdgeCurve *edge : {row + 1 < grid ? &outlines.edgeBelow(row, column) : nullptr,
                                              column + 1 < grid ? &outlines.edgeRightOf(row, column) : nullptr}) {
                    if (!edge)
                        continue;
                    std::vector<OutlineStep> steps = edge->steps;
                    for (OutlineStep &step : steps) {
                        step.control1 = onBoard(step.control1);
                        step.control2 = onBoard(step.control2);
                        step.to = onBoard(step.to);
                    }
                    drawCurve(onBoard(edge->from), steps, rgb(255, 255, 255));
                }
    }

    void clear()
    {
        for (const Integer i : pieces.indexes())
            if (i != 0)
                pieces.unload(i);
        clearDrawing();
    }
};

// The board's picture as the game fetches it, with its sharper copies.
Picture boardPicture(const Harness &h)
{
    return loadPicture(h.folder() + QStringLiteral("/1.jpg")).scaledToTwips(rules::boardSize, rules::boardSize, OnTheLargeScreen);
}

double residentMegabytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

// Cutting and showing: the outlines drawn from the seed, every piece made,
// shaped and painted, the cells' shapes drawn, and the window painted.
void JigsawShown(benchmark::State &state, int grid, PieceShape shape)
{
    Harness h(3840, 2160);
    addSharperCopies(h);
    const Picture picture = boardPicture(h);
    JigsawTable table(OnTheLargeScreen);
    table.show();
    QCoreApplication::processEvents();
    Untimed untimed;
    const qint64 paints = paintCounter().paints, pixels = paintCounter().pixels;
    for (auto _ : state) {
        table.cut(picture, grid, shape);
        paint();
        state.PauseTiming();
        untimed.begin();
        table.clear();
        paint();
        untimed.end();
        state.ResumeTiming();
    }
    reportPaints(state, paints, pixels, untimed);
    // What stays while it is played.
    table.cut(picture, grid, shape);
    paint();
    state.counters["resident_MB"] = residentMegabytes();
}

// One step of a piece carried over the half-done board: the piece's box
// moved 3 pixels and the window painted (the pieces it passes over and the
// cells' lines under them repainted from what each keeps).
void JigsawDragStep(benchmark::State &state, int grid, PieceShape shape)
{
    Harness h(3840, 2160);
    addSharperCopies(h);
    const Picture picture = boardPicture(h);
    JigsawTable table(OnTheLargeScreen);
    table.show();
    QCoreApplication::processEvents(); // shown and exposed
    table.cut(picture, grid, shape);
    paint();
    PictureBox &carried = table.pieces[Integer(grid * grid / 2)];
    carried.bringToFront();
    const double perPixel = OnTheLargeScreen.toTwips(1);
    Twips x = rules::boardLeft + rules::boardSize / 3, y = rules::boardTop + rules::boardSize / 3;
    int step = 0;
    const qint64 paints = paintCounter().paints, pixels = paintCounter().pixels;
    for (auto _ : state) {
        const int dx = (step++ / 60) % 2 == 0 ? 3 : -3;
        x += Twips(dx * perPixel);
        y += Twips((1 - step % 3) * perPixel);
        carried.move(x, y);
        paint();
    }
    reportPaints(state, paints, pixels);
    state.counters["resident_MB"] = residentMegabytes();
}

} // namespace

BENCHMARK_CAPTURE(PictureChoice, picture_378, false, false, 1.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PictureChoice, picture_378_paint, false, true, 1.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PictureChoice, picture_378_zoom_1_8, false, false, 1.8)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PictureChoice, picture_378_zoom_1_8_paint, false, true, 1.8)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PictureChoice, family_picture_zoom_1_8, false, false, 1.8, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PictureChoice, family_picture_zoom_1_8_paint, false, true, 1.8, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PictureChoice, photo_4000x3000, true, false, 1.0)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(PictureChoice, photo_4000x3000_paint, true, true, 1.0)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(ReadPicture, picture_378, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadPicture, photo_4000x3000, true)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(DragStep, move, false, 1.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DragStep, move_paint, true, 1.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DragStep, move_zoom_1_8, false, 1.8)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DragStep, move_zoom_1_8_paint, true, 1.8)->Unit(benchmark::kMicrosecond);
BENCHMARK(Snap)->Unit(benchmark::kMicrosecond);
BENCHMARK(WholeGame)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(JigsawShown, jigsaw_100_zoom_3_6, 10, PieceShape::Jigsaw)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(JigsawShown, squares_9_zoom_3_6, 3, PieceShape::Square)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(JigsawDragStep, jigsaw_100_zoom_3_6, 10, PieceShape::Jigsaw)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(JigsawDragStep, squares_9_zoom_3_6, 3, PieceShape::Square)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    // Headless unless told otherwise, with the game's fonts.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("QT_QPA_FONTDIR"))
        qputenv("QT_QPA_FONTDIR", "/usr/share/fonts/opentype/ipafont-gothic");
    QApplication app(argc, argv);
    app.installEventFilter(&paintCounter());
    photoPath(); // made before any timing
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
