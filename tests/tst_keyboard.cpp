// The whole game by keyboard, or by a switch that sends Space and Tab: from
// the splash to the result, by key presses alone; where Tab goes; and a
// piece walked to, taken up, stepped over the board, let go or put back.
#include "support/WindowOpen.h"
#include "support/Harness.h"
#include "support/LoadedPieces.h"
#include "support/Pieces.h"
#include "platform/Forms.h"
#include "program/Program.h"
#include "windows/SplashWindow.h"

#include <QApplication>
#include <QRegularExpression>
#include <QtTest>

using namespace platform;

namespace {

QWidget *focused()
{
    return QApplication::focusWidget();
}

// A key as the keyboard sends it: to whatever has the focus.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QWidget *target = focused();
    QVERIFY2(target, "nothing has the focus");
    QTest::keyClick(target, key, modifiers);
}

void activate(QWidget *window)
{
    window->activateWindow();
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
}

// Tab until `control` has the focus; false after a whole round without it.
bool tabTo(const Control &control)
{
    for (int presses = 0; presses < 64; ++presses) {
        if (focused() == control.widget())
            return true;
        QTest::keyClick(focused(), Qt::Key_Tab);
    }
    return focused() == control.widget();
}

// The piece whose box has the focus, 0 when none.
int focusedPiece(GameWindow &g)
{
    for (int i = 1; i <= g.puzzle().pieceCount(); ++i)
        if (g.pieces[Integer(i)].widget() == focused())
            return i;
    return 0;
}

bool boxAt(GameWindow &g, int i, Spot spot)
{
    return g.pieces[Integer(i)].left() == spot.x && g.pieces[Integer(i)].top() == spot.y;
}

// Every loose piece home by keys: Space takes the focused one up, Tab steps
// it from cell to cell until its box lies on its own cell, Space lets it go
// there; the focus goes on to the next loose piece by itself.
void playEveryPieceByKeys(GameWindow &g)
{
    for (int placed = 0; placed < g.puzzle().pieceCount(); ++placed) {
        const int i = focusedPiece(g);
        QVERIFY2(i != 0, "no loose piece has the focus");
        const Spot home = homeOf(g, i);
        press(Qt::Key_Space);
        QCOMPARE(g.puzzle().carried(), i);
        for (int steps = 0; steps < 25 && !boxAt(g, i, home); ++steps)
            press(Qt::Key_Tab);
        QVERIFY(boxAt(g, i, home));
        press(Qt::Key_Space);
        QVERIFY(g.puzzle().piece(i).home);
    }
}

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT

private slots:
    // From the splash to the result line, keys only: the splash goes on at
    // a key, Tab reaches the mode, the picture and Start, and every piece
    // is placed by Space and Tab. The same end as a game played with the
    // mouse: the result, the level-up, the level kept.
    void wholeGameByKeys_data()
    {
        QTest::addColumn<bool>("child");
        QTest::addColumn<QByteArray>("progress");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("clock");
        QTest::addColumn<QByteArray>("kept");
        QTest::newRow("adult, level 0") << false << QByteArray() << "^クリア！\\d+秒$" << "レベルUP" << QByteArray("1\r\n");
        QTest::newRow("child, level 2") << true << QByteArray("2\r\n") << "^できた！.*秒$" << "" << QByteArray("2\r\n");
    }
    void wholeGameByKeys()
    {
        QFETCH(bool, child);
        QFETCH(QByteArray, progress);
        QFETCH(QString, result);
        QFETCH(QString, clock);
        QFETCH(QByteArray, kept);
        Harness harness;
        if (!progress.isEmpty())
            harness.writeProgress(progress);
        Program program(harness.files(), platform::Zoom());
        program.start();
        SplashWindow *splash = program.splash();
        QVERIFY(splash);
        activate(splash->window());
        QTest::keyClick(splash->window(), Qt::Key_Space);
        QTRY_VERIFY(windowOpen(program.game()));
        GameWindow &g = *program.game();
        g.seedForStart = [] { return TestSeed; };
        activate(g.window());

        QVERIFY(tabTo(child ? g.childButton : g.adultButton));
        press(Qt::Key_Space);
        QCOMPARE(g.puzzle().phase(), Phase::ChoosingPicture);
        QVERIFY(tabTo(g.thumbnails[1]));
        press(Qt::Key_Return);
        QCOMPARE(loadedPieces(g), child ? 9 : 25);
        QVERIFY(tabTo(g.startButton));
        press(Qt::Key_Space);
        QCOMPARE(g.puzzle().phase(), Phase::Playing);
        QVERIFY(tabTo(g.pieces[1]));
        playEveryPieceByKeys(g);

        QCOMPARE(g.puzzle().phase(), Phase::Ended);
        QVERIFY2(QRegularExpression(result).match(g.resultLabel.text()).hasMatch(), qPrintable(g.resultLabel.text()));
        if (!clock.isEmpty())
            QCOMPARE(g.clockLabel.text(), clock);
        QVERIFY(g.celebration.isPlaying());
        QCOMPARE(harness.readProgress(), kept);
        // The way on is at hand: the restart has the focus.
        QCOMPARE(focused(), g.restartButton.widget());
        press(Qt::Key_Return);
        QCOMPARE(g.puzzle().phase(), Phase::ChoosingMode);
        QVERIFY(harness.messages.isEmpty());
    }

    // Tab goes as the design reads, and reaches only what acts now: the
    // modes, the pictures on offer while one is chosen, Start, the
    // restart, the way out, the sound switch, the grown-ups' corner, then
    // the loose pieces.
    void focusOrder()
    {
        Harness harness;
        harness.writeProgress("2\r\n");
        GameWindow &g = harness.openGame();
        activate(g.window());
        const auto round = [&](const Control &first) {
            QList<QWidget *> seen;
            if (!tabTo(first))
                return seen;
            do {
                seen << focused();
                press(Qt::Key_Tab);
            } while (focused() != first.widget() && seen.size() < 64);
            return seen;
        };
        QCOMPARE(round(g.adultButton), (QList<QWidget *>{g.adultButton.widget(), g.childButton.widget(),
                                                          g.quitButton.widget(), g.soundButton.widget(),
                                                          g.grownUpsButton.widget()}));
        // Space switches the sound switch, Enter too.
        const bool soundOn = g.soundButton.isOn();
        QVERIFY(tabTo(g.soundButton));
        press(Qt::Key_Space);
        QCOMPARE(g.soundButton.isOn(), !soundOn);
        QVERIFY(tabTo(g.adultButton));
        press(Qt::Key_Space);
        QCOMPARE(round(g.thumbnails[1]), (QList<QWidget *>{g.thumbnails[1].widget(), g.thumbnails[2].widget(),
                                                            g.thumbnails[3].widget(), g.quitButton.widget(),
                                                            g.soundButton.widget(), g.grownUpsButton.widget()}));
        // Shift+Tab goes back.
        QVERIFY(tabTo(g.thumbnails[2]));
        press(Qt::Key_Backtab);
        QCOMPARE(focused(), g.thumbnails[1].widget());
        press(Qt::Key_Return);
        QCOMPARE(round(g.startButton), (QList<QWidget *>{g.startButton.widget(), g.quitButton.widget(),
                                                          g.soundButton.widget(), g.grownUpsButton.widget()}));
        QVERIFY(tabTo(g.soundButton));
        press(Qt::Key_Return);
        QCOMPARE(g.soundButton.isOn(), soundOn);
        QVERIFY(tabTo(g.startButton));
        press(Qt::Key_Space);
        QList<QWidget *> playing{g.quitButton.widget(), g.soundButton.widget(), g.grownUpsButton.widget()};
        for (int i = 1; i <= 25; ++i)
            playing << g.pieces[Integer(i)].widget();
        QCOMPARE(round(g.quitButton), playing);
        // A piece home leaves the walk.
        carryPieceTo(g, 5, homeOf(g, 5));
        playing.removeOne(g.pieces[5].widget());
        QCOMPARE(round(g.quitButton), playing);
    }

    // Each step by keys leads the focus on to what the game asks for next,
    // never onto "おわり": the mode to a picture, the picture to Start,
    // Start to a loose piece, the last piece to the restart, the restart to
    // a mode. A mouse player's focus is left alone.
    void focusIsLedOn()
    {
        Harness harness;
        harness.writeProgress("1\r\n");
        GameWindow &g = harness.openGame();
        activate(g.window());
        QVERIFY(tabTo(g.adultButton));
        press(Qt::Key_Space);
        QCOMPARE(focused(), g.thumbnails[1].widget());
        press(Qt::Key_Return);
        QCOMPARE(focused(), g.startButton.widget());
        g.seedForStart = [] { return TestSeed; };
        press(Qt::Key_Space);
        QCOMPARE(g.puzzle().phase(), Phase::Playing);
        QCOMPARE(focusedPiece(g), 1);
        playEveryPieceByKeys(g);
        QCOMPARE(focused(), g.restartButton.widget());
        press(Qt::Key_Space);
        QCOMPARE(focused(), g.adultButton.widget());

    }

    // A Tab after the mouse has played (no control has the focus) goes to
    // what the game asks for next in each phase, never to "おわり"; so does
    // Shift+Tab.
    void tabFromNowhere_data()
    {
        QTest::addColumn<int>("phase");
        QTest::addColumn<bool>("forward");
        for (const bool forward : {true, false}) {
            const char *way = forward ? "Tab" : "Shift+Tab";
            QTest::addRow("choosing a mode, %s", way) << int(Phase::ChoosingMode) << forward;
            QTest::addRow("choosing a picture, %s", way) << int(Phase::ChoosingPicture) << forward;
            QTest::addRow("laid out, %s", way) << int(Phase::LaidOut) << forward;
            QTest::addRow("playing, %s", way) << int(Phase::Playing) << forward;
            QTest::addRow("ended, %s", way) << int(Phase::Ended) << forward;
        }
    }
    void tabFromNowhere()
    {
        QFETCH(int, phase);
        QFETCH(bool, forward);
        Harness harness;
        harness.writeProgress("1\r\n");
        GameWindow &g = harness.openGame();
        activate(g.window());
        g.seedForStart = [] { return TestSeed; };
        if (phase >= int(Phase::ChoosingPicture))
            QTest::mouseClick(g.adultButton.widget(), Qt::LeftButton);
        if (phase >= int(Phase::LaidOut))
            QTest::mouseClick(g.thumbnails[1].widget(), Qt::LeftButton);
        if (phase >= int(Phase::Playing))
            QTest::mouseClick(g.startButton.widget(), Qt::LeftButton);
        if (phase == int(Phase::Ended))
            finishPuzzle(g);
        QCOMPARE(int(g.puzzle().phase()), phase);
        // A click on an empty place of the window.
        QTest::mouseClick(g.window(), Qt::LeftButton, {}, QPoint(3, g.window()->height() - 3));
        QTest::keyClick(focused() ? focused() : g.window(), Qt::Key_Tab, forward ? Qt::NoModifier : Qt::ShiftModifier);
        QVERIFY(focused() != g.quitButton.widget());
        QWidget *expected = phase == int(Phase::ChoosingMode)      ? g.adultButton.widget()
                            : phase == int(Phase::ChoosingPicture) ? g.thumbnails[2].widget()
                            : phase == int(Phase::LaidOut)         ? g.startButton.widget()
                            : phase == int(Phase::Playing)         ? g.pieces[1].widget()
                                                                   : g.restartButton.widget();
        if (phase == int(Phase::ChoosingPicture))
            expected = g.thumbnails[1].widget();
        QCOMPARE(focused(), expected);
    }

    // The loose piece the keyboard is on lies above every other piece, so
    // its ring shows whole; the sound switch stays above it.
    void focusedPieceOnTop()
    {
        Harness harness;
        GameWindow &g = harness.openGame();
        activate(g.window());
        g.seedForStart = [] { return TestSeed; };
        QVERIFY(tabTo(g.adultButton));
        press(Qt::Key_Space);
        press(Qt::Key_Space);
        press(Qt::Key_Space);
        QCOMPARE(g.puzzle().phase(), Phase::Playing);
        for (int walk = 0; walk < g.puzzle().pieceCount(); ++walk) {
            const int i = focusedPiece(g);
            QVERIFY(i != 0);
            QWidget *box = g.pieces[Integer(i)].widget();
            const QList<QObject *> stack = box->parentWidget()->children();
            const qsizetype at = stack.indexOf(box);
            for (qsizetype above = at + 1; above < stack.size(); ++above) {
                auto *other = qobject_cast<QWidget *>(stack[above]);
                if (other && other->isVisible() && other != g.soundButton.widget())
                    QVERIFY2(!other->geometry().intersects(box->geometry()),
                             qPrintable(QStringLiteral("piece %1 lies under %2").arg(i).arg(other->accessibleName())));
            }
            press(Qt::Key_Right);
        }
    }

    // A game played with the mouse shows no focus ring at any step.
    void mouseShowsNoRing()
    {
        Harness harness;
        GameWindow &g = harness.openGame();
        activate(g.window());
        g.seedForStart = [] { return TestSeed; };
        QTest::mouseClick(g.adultButton.widget(), Qt::LeftButton);
        QVERIFY(!g.focusFromKeyboard());
        QTest::mouseClick(g.thumbnails[1].widget(), Qt::LeftButton);
        QVERIFY(!g.focusFromKeyboard());
        QTest::mouseClick(g.startButton.widget(), Qt::LeftButton);
        QCOMPARE(g.puzzle().phase(), Phase::Playing);
        QVERIFY(!g.focusFromKeyboard());
    }

    // A piece by keys, from the walk to the drop, as a table of the keys
    // pressed once the game is started, with the focus on piece 1.
    void pieceByKeys_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("focusedAfter"); // the piece with the focus, 0: any loose one
        QTest::addColumn<QString>("outcome");  // "loose", "home", "held", "taken from"
        QTest::addColumn<QPoint>("cell");      // where the piece lies: column, row (5: beside the board)
        using K = Qt::Key;
        QTest::newRow("Right walks to the next loose piece") << QList<int>{K::Key_Right} << 2 << "loose" << QPoint(-1, -1);
        QTest::newRow("Down walks on too") << QList<int>{K::Key_Down, K::Key_Down} << 3 << "loose" << QPoint(-1, -1);
        QTest::newRow("Left walks back round to the last") << QList<int>{K::Key_Left} << 25 << "loose" << QPoint(-1, -1);
        QTest::newRow("Tab walks to the next") << QList<int>{K::Key_Tab} << 2 << "loose" << QPoint(-1, -1);
        QTest::newRow("Space takes it up over a cell") << QList<int>{K::Key_Space} << 1 << "held" << QPoint(-2, -2);
        QTest::newRow("arrows step it over the board")
            << QList<int>{K::Key_Space, K::Key_Home, K::Key_Right, K::Key_Right, K::Key_Down} << 1 << "held" << QPoint(2, 1);
        QTest::newRow("past the right edge: beside the board")
            << QList<int>{K::Key_Space, K::Key_Home, K::Key_Right, K::Key_Right, K::Key_Right, K::Key_Right,
                          K::Key_Right, K::Key_Right, K::Key_Right}
            << 1 << "held" << QPoint(5, 0);
        QTest::newRow("Tab steps it to the next cell") << QList<int>{K::Key_Space, K::Key_Home, K::Key_Tab, K::Key_Tab}
                                                       << 1 << "held" << QPoint(2, 0);
        QTest::newRow("Shift+Tab steps it back round") << QList<int>{K::Key_Space, K::Key_Home, K::Key_Backtab}
                                                       << 1 << "held" << QPoint(4, 4);
        QTest::newRow("on its own cell Space snaps it") << QList<int>{K::Key_Space, K::Key_Home, K::Key_Enter}
                                                        << 0 << "home" << QPoint(0, 0);
        QTest::newRow("on another cell it stays, loose") << QList<int>{K::Key_Space, K::Key_Home, K::Key_Right, K::Key_Space}
                                                         << 1 << "loose" << QPoint(1, 0);
        QTest::newRow("beside the board it stays, loose")
            << QList<int>{K::Key_Space, K::Key_Home, K::Key_Down, K::Key_Down, K::Key_Down, K::Key_Down, K::Key_Down,
                          K::Key_Down, K::Key_Return}
            << 1 << "loose" << QPoint(0, 5);
        QTest::newRow("Escape puts it back") << QList<int>{K::Key_Space, K::Key_Right, K::Key_Escape} << 1 << "taken from"
                                             << QPoint(-1, -1);
    }
    void pieceByKeys()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, focusedAfter);
        QFETCH(QString, outcome);
        QFETCH(QPoint, cell);
        Harness harness;
        GameWindow &g = harness.openGame();
        activate(g.window());
        layOut(g, false);
        g.start(TestSeed);
        QVERIFY(tabTo(g.pieces[1]));
        const Spot thrown{g.puzzle().piece(1).left, g.puzzle().piece(1).top};
        QCOMPARE(g.pieces[1].accessibleName(), QStringLiteral("かけら 1"));

        for (const int key : keys) {
            if (key == Qt::Key_Home) {
                // Not a key of the game: the test's way to the first cell,
                // whichever cell the piece was taken up over.
                for (int step = 0; step < 10; ++step)
                    press(Qt::Key_Left), press(Qt::Key_Up);
                continue;
            }
            press(Qt::Key(key));
        }

        if (focusedAfter != 0)
            QCOMPARE(focusedPiece(g), focusedAfter);
        else
            QVERIFY(focusedPiece(g) != 0 && !g.puzzle().piece(focusedPiece(g)).fixed);
        const Piece &piece = g.puzzle().piece(1);
        const Spot at{g.pieces[1].left(), g.pieces[1].top()};
        QCOMPARE(at.x, piece.left); // what is shown is where the puzzle has it
        QCOMPARE(at.y, piece.top);
        if (outcome == "home") {
            QVERIFY(piece.home && piece.fixed);
            QCOMPARE(g.pieces[1].accessibleName(), QStringLiteral("かけら 1 (ぴったり)"));
            QCOMPARE(g.puzzle().piecesHome(), 1);
        } else {
            QVERIFY(!piece.fixed);
            QCOMPARE(g.puzzle().piecesHome(), 0);
            QCOMPARE(g.puzzle().carried(), outcome == "held" ? 1 : 0);
        }
        if (outcome == "taken from" || (outcome == "loose" && cell == QPoint(-1, -1))) {
            QCOMPARE(at.x, thrown.x);
            QCOMPARE(at.y, thrown.y);
        } else if (cell == QPoint(-2, -2)) {
            // Over a cell: its top left corner on some cell's, or the first.
            bool onACell = false;
            for (int k = 1; k <= 25; ++k)
                onACell = onACell || (at.x == homeOf(g, k).x && at.y == homeOf(g, k).y);
            QVERIFY(onACell);
        } else if (cell.x() < 5 && cell.y() < 5) {
            const Spot over = homeOf(g, cell.y() * 5 + cell.x() + 1);
            QCOMPARE(at.x, over.x);
            QCOMPARE(at.y, over.y);
        } else {
            // Beside the board, right of it or below it, and within reach.
            const bool right = cell.x() == 5;
            QVERIFY(right ? at.x >= 1500 + 5670 : at.y >= 1500 + 5670 || at.y == g.height() - piece.cell.height);
            QVERIFY(at.x + piece.cell.width <= g.buttonColumnLeft());
            QVERIFY(at.y + piece.cell.height <= g.height());
        }
        QVERIFY(harness.messages.isEmpty());
    }

    // M switches the sound wherever the focus is.
    void mSwitchesSoundFromAnyFocus()
    {
        Harness harness;
        GameWindow &g = harness.openGame();
        activate(g.window());
        layOut(g, false);
        g.start(TestSeed);
        QVERIFY(tabTo(g.pieces[3]));
        const bool before = g.soundButton.isOn();
        press(Qt::Key_M);
        QCOMPARE(g.soundButton.isOn(), !before);
        QVERIFY(tabTo(g.quitButton));
        press(Qt::Key_M);
        QCOMPARE(g.soundButton.isOn(), before);
        QCOMPARE(g.puzzle().phase(), Phase::Playing);
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
