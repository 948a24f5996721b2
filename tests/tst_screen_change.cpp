// The screen changing under a game in play (a monitor unplugged, the
// resolution or the desktop's scale changed): the game window takes the
// new screen's size and zoom, every control on it, and goes on with the
// game as it stood, its pieces on the table and its clock where it was.
#include "support/Harness.h"
#include "support/LoadedPieces.h"
#include "support/Pieces.h"
#include "support/WindowOpen.h"
#include "platform/TestScreen.h"
#include "program/DesignZoom.h"
#include "program/Program.h"
#include "windows/GrownUpsWindow.h"
#include "windows/SplashWindow.h"

#include <QApplication>
#include <QWidget>
#include <QtTest>

#include <algorithm>

using namespace platform;

namespace {

// The program as started, filling whatever screen it is on.
struct Started {
    Harness harness;
    Program program;

    Started(QSize screen, const QByteArray &progress)
        : harness(screen.width(), screen.height())
        , program(harness.files(), [](double width, double height) { return Zoom(zoomToFill(width, height)); })
    {
        harness.writeProgress(progress);
        program.start();
        QTest::keyClick(program.splash()->window(), Qt::Key_Space);
    }
    GameWindow &game() { return *program.game(); }
};

// Where a control stands in the window's pixels, and whether all of it
// lies on a screen of `screen` pixels.
bool onScreen(const Control &control, QSize screen)
{
    const QWidget *widget = control.widget();
    return widget->isVisible() && QRect(QPoint(0, 0), screen).contains(widget->geometry());
}

// Every piece lies on the table, left of the button column and above the
// window's bottom edge, and its box where the puzzle says.
void checkPiecesOnTheTable(GameWindow &g)
{
    const Twips right = g.buttonColumnLeft();
    for (int i = 1; i <= g.puzzle().pieceCount(); ++i) {
        const Piece &piece = g.puzzle().piece(i);
        QVERIFY2(piece.left >= 0 && piece.left + piece.cell.width <= right, qPrintable(QString::number(i)));
        QVERIFY2(piece.top >= 0 && piece.top + piece.cell.height <= g.height(), qPrintable(QString::number(i)));
        QCOMPARE(g.pieces[Integer(i)].left(), piece.left);
        QCOMPARE(g.pieces[Integer(i)].top(), piece.top);
        QCOMPARE(g.pieces[Integer(i)].widget()->pos(),
                 QPoint(g.zoom().toPixels(piece.left), g.zoom().toPixels(piece.top)));
    }
}

// The game window made for a screen that changed, once it is there.
GameWindow *madeAnew(Started &started, const GameWindow *before)
{
    if (!QTest::qWaitFor([&] { return started.program.game() != before && windowOpen(started.program.game()); }))
        return nullptr;
    return started.program.game();
}

} // namespace

class TestScreenChange : public QObject {
    Q_OBJECT

private slots:
    // A child's game in play, one piece home and one near the table's right
    // edge: the screen shrinks to 800 x 600 and grows back. Each time the
    // window fills the screen at its zoom with every control on it; the
    // piece near the edge comes onto the smaller table and stays there;
    // the piece home, the clock and the phase stay as they were, and the
    // game goes on to its end.
    void gameFollowsTheScreen_data()
    {
        QTest::addColumn<QSize>("large");
        QTest::addColumn<double>("largeZoom");
        QTest::newRow("1920 x 1080") << QSize(1920, 1080) << 1.8;
        QTest::newRow("1024 x 768") << QSize(1024, 768) << 1.28;
    }
    void gameFollowsTheScreen()
    {
        QFETCH(QSize, large);
        QFETCH(double, largeZoom);
        const QSize small(800, 600);
        Started started(large, "1\r\n");
        QTRY_VERIFY(windowOpen(started.program.game()));
        GameWindow *g = &started.game();
        QCOMPARE(g->zoom().factor(), largeZoom);
        layOut(*g, true);
        g->start(TestSeed);
        const Twips cell = g->puzzle().piece(1).cell.width;
        const Twips wideRight = g->buttonColumnLeft();
        carryPieceTo(*g, 1, {wideRight - cell - 40, 3000});
        // On the smaller table's edge, if it was past it.
        const Twips broughtLeft = std::min(wideRight - cell - 40, 10200 - cell);
        carryPieceTo(*g, 2, homeOf(*g, 2));
        QVERIFY(g->puzzle().piece(2).home);
        for (int second = 0; second < 7; ++second)
            g->tick();
        const QString clock = g->clockLabel.text();
        const Integer nextSecond = g->puzzle().nextClockValue();
        QCOMPARE(clock, QStringLiteral("6")); // counted up from 0

        testing::changeScreen(small.width(), small.height());
        GameWindow *before = g;
        g = madeAnew(started, before);
        QVERIFY(g);
        QCOMPARE(started.program.game(), g); // the old one went once the new one stood
        QCOMPARE(g->zoom().factor(), 1.0);
        QCOMPARE(g->window()->size(), small);
        QCOMPARE(g->width(), 12000.0f);
        QCOMPARE(g->height(), 9000.0f);
        QCOMPARE(g->buttonColumnLeft(), 10200.0f);
        for (const Control *control : {static_cast<const Control *>(&g->quitButton),
                                       static_cast<const Control *>(&g->restartButton),
                                       static_cast<const Control *>(&g->grownUpsButton),
                                       static_cast<const Control *>(&g->clockLabel)})
            QVERIFY2(onScreen(*control, small), qPrintable(control->accessibleName()));
        QCOMPARE(g->quitButton.text(), QStringLiteral("おわり"));
        QCOMPARE(g->restartButton.text(), QStringLiteral("はじめから"));
        QVERIFY(g->restartButton.isEnabled());
        // The game as it stood, on the smaller table.
        QCOMPARE(g->puzzle().phase(), Phase::Playing);
        QCOMPARE(g->puzzle().pieceCount(), 9);
        QCOMPARE(g->puzzle().piecesHome(), 1);
        QCOMPARE(g->clockLabel.text(), clock);
        QCOMPARE(g->puzzle().nextClockValue(), nextSecond);
        QVERIFY(g->clockTimer.isEnabled());
        QCOMPARE(g->puzzle().piece(1).left, broughtLeft);
        QCOMPARE(g->puzzle().piece(1).top, 3000.0f);
        const Spot home2 = homeOf(*g, 2);
        QCOMPARE(g->pieces[2].left(), home2.x);
        QCOMPARE(g->pieces[2].top(), home2.y);
        checkPiecesOnTheTable(*g);
        QVERIFY(g->board.widget()->isHidden());
        QVERIFY(!g->preview.picture().isNull());
        QCOMPARE(loadedPieces(*g), 9);

        // Back to the large screen: drawn as large again; the pieces lie
        // where they were brought.
        testing::changeScreen(large.width(), large.height());
        before = g;
        g = madeAnew(started, before);
        QVERIFY(g);
        QCOMPARE(g->zoom().factor(), largeZoom);
        QCOMPARE(g->window()->size(), large);
        QCOMPARE(g->buttonColumnLeft(), wideRight);
        QCOMPARE(g->puzzle().piece(1).left, broughtLeft);
        checkPiecesOnTheTable(*g);
        QCOMPARE(g->clockLabel.text(), clock);
        QCOMPARE(g->puzzle().piecesHome(), 1);

        // The game goes on here, to its end.
        g->tick();
        QCOMPARE(g->clockLabel.text(), QStringLiteral("7"));
        finishPuzzle(*g);
        QCOMPARE(g->puzzle().phase(), Phase::Ended);
        QVERIFY(g->resultLabel.text().startsWith(QStringLiteral("できた！")));
        QVERIFY(started.harness.messages.isEmpty());
        QCOMPARE(started.harness.ends, 0);
    }

    // The same screen at twice the density: the window is made anew for
    // it, at the same zoom, and the game goes on. A screen that only says
    // it changed, and did not, leaves the window as it is.
    void densityAloneIsFollowed()
    {
        Started started(QSize(1024, 768), "0\r\n");
        QTRY_VERIFY(windowOpen(started.program.game()));
        GameWindow *before = &started.game();
        before->chooseAdultMode();
        before->choosePicture(1);
        QCOMPARE(before->puzzle().phase(), Phase::LaidOut);

        testing::changeScreen(1024, 768);
        QTest::qWait(600); // longer than the screen is given to settle
        QCOMPARE(started.program.game(), before);

        testing::changeScreen(1024, 768, 2.0);
        GameWindow *g = madeAnew(started, before);
        QVERIFY(g);
        QCOMPARE(g->zoom().factor(), 1.28);
        QCOMPARE(g->puzzle().phase(), Phase::LaidOut);
        QCOMPARE(loadedPieces(*g), 25);
        QVERIFY(g->startButton.isEnabled());
        g->start(TestSeed);
        QCOMPARE(g->puzzle().phase(), Phase::Playing);
    }

    // While a grown-up is in the corner, or a piece is in hand, the game
    // window stays as it is; once the corner closes, or the piece is let
    // go, it follows the screen.
    void waitsForWhatStandsOverTheGame()
    {
        Started started(QSize(1920, 1080), "1\r\n");
        QTRY_VERIFY(windowOpen(started.program.game()));
        GameWindow *before = &started.game();
        layOut(*before, true);
        before->start(TestSeed);

        before->openGrownUpsCorner();
        QVERIFY(windowOpen(before->grownUpsCorner()));
        testing::changeScreen(800, 600);
        QTest::qWait(600);
        QCOMPARE(started.program.game(), before);
        QVERIFY(windowOpen(before->grownUpsCorner()));
        before->grownUpsCorner()->unload();
        GameWindow *g = madeAnew(started, before);
        QVERIFY(g);
        QCOMPARE(g->zoom().factor(), 1.0);

        g->pickUp(3, 0, 0);
        testing::changeScreen(1920, 1080);
        QTest::qWait(600);
        QCOMPARE(started.program.game(), g);
        QCOMPARE(g->puzzle().carried(), 3);
        g->carry(3, 9000, 0);
        g->drop(3);
        before = g;
        g = madeAnew(started, before);
        QVERIFY(g);
        QCOMPARE(g->zoom().factor(), 1.8);
        checkPiecesOnTheTable(*g);
    }

    // A keyboard or switch player's focus comes back to the piece it was
    // on; a mouse player's window opens with nothing ringed.
    void keyboardFocusStaysOnItsPiece()
    {
        Started started(QSize(1920, 1080), "1\r\n");
        QTRY_VERIFY(windowOpen(started.program.game()));
        GameWindow *before = &started.game();
        layOut(*before, true);
        before->start(TestSeed);
        QApplication::setActiveWindow(before->window());
        before->pieces[4].widget()->setFocus(Qt::TabFocusReason);
        QVERIFY(before->focusFromKeyboard());

        testing::changeScreen(800, 600);
        GameWindow *g = madeAnew(started, before);
        QVERIFY(g);
        QApplication::setActiveWindow(g->window());
        QTRY_VERIFY(g->pieces[4].hasFocus());
        QVERIFY(g->focusFromKeyboard());
    }
};

QTEST_MAIN(TestScreenChange)
#include "tst_screen_change.moc"
