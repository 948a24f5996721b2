// The splash window: a key that produces a character or a click on the
// frame's free area opens the game window, once; nothing else does.
#include "support/Harness.h"
#include "support/WindowOpen.h"
#include "platform/Forms.h"
#include "program/Program.h"
#include "windows/SplashWindow.h"

#include <QApplication>
#include <QWidget>
#include <QtTest>

using namespace platform;

namespace {
// The program started, without a person in front of it.
struct Started {
    // Declared before program, so it is built first: program's initializer reads harness.files(),
    // which relies on this declaration order.
    Harness harness;
    Program program{harness.files(), platform::Zoom()};
    // Starting in the constructor means every test begins with the splash already shown and no
    // game window yet.
    Started() { program.start(); }

    bool splashOpen() const { return windowOpen(program.splash()); }
    bool gameOpen() const { return windowOpen(program.game()); }
    // Stops the whole run with the reason instead of dereferencing a null pointer when start made
    // no splash.
    SplashWindow &splash()
    {
        if (!program.splash())
            qFatal("no splash window: the start did not make one");
        return *program.splash();
    }
};
} // namespace

class TestSplash : public QObject {
    Q_OBJECT

private slots:
    // Letters, digits, Space, Return, Escape and Backspace all give key events with text in Qt, so
    // they lead on; arrows, F1 and a lone Shift give none and must leave the splash up.
    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("closes");
        QTest::newRow("letter") << int(Qt::Key_A) << true;
        QTest::newRow("digit") << int(Qt::Key_7) << true;
        QTest::newRow("space") << int(Qt::Key_Space) << true;
        QTest::newRow("enter") << int(Qt::Key_Return) << true;
        QTest::newRow("escape") << int(Qt::Key_Escape) << true;
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << true;
        QTest::newRow("arrow") << int(Qt::Key_Left) << false;
        QTest::newRow("function key") << int(Qt::Key_F1) << false;
        QTest::newRow("shift alone") << int(Qt::Key_Shift) << false;
    }

    void keys()
    {
        QFETCH(int, key);
        QFETCH(bool, closes);
        Started started;
        QTest::keyClick(started.splash().window(), Qt::Key(key));
        // An empty join means no message box was raised; ends staying 0 means the program was
        // never told to quit.
        QCOMPARE(started.harness.messages.join("|"), QString());
        QCOMPARE(started.splashOpen(), !closes);
        QCOMPARE(started.gameOpen(), closes);
        // Checks that the game window object was created at all, not only that it was shown.
        QCOMPARE(started.program.game() != nullptr, closes);
        QCOMPARE(started.harness.ends, 0);
    }

    void clicks_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<bool>("closes");
        // Only the frame's free area leads on; clicks on its labels, the mascot or the margin must
        // leave the splash up.
        QTest::newRow("frame's free area") << "frame" << true;
        QTest::newRow("a label") << "label" << false;
        QTest::newRow("the mascot") << "mascot" << false;
        QTest::newRow("the dark margin") << "margin" << false;
    }

    void clicks()
    {
        QFETCH(QString, where);
        QFETCH(bool, closes);
        Started started;
        SplashWindow &splash = started.splash();
        // The frame lies at 13,13 on the window (see designAsDrawn), so (8,120) is inside the
        // frame, while (4,4) on the window falls in the margin outside it.
        if (where == "frame")
            QTest::mouseClick(splash.frame.widget(), Qt::LeftButton, {}, QPoint(8, 120));
        else if (where == "label")
            QTest::mouseClick(splash.productNameLabel.widget(), Qt::LeftButton, {},
                              splash.productNameLabel.widget()->rect().center());
        else if (where == "mascot")
            QTest::mouseClick(splash.mascot.widget(), Qt::LeftButton, {}, splash.mascot.widget()->rect().center());
        else
            QTest::mouseClick(splash.window(), Qt::LeftButton, {}, QPoint(4, 4));
        QCOMPARE(started.splashOpen(), !closes);
        QCOMPARE(started.gameOpen(), closes);
    }

    void gameWindowIsShownOnceAndProgramGoesOn()
    {
        Started started;
        SplashWindow &splash = started.splash();
        QTest::keyClick(splash.window(), Qt::Key_A);
        const GameWindow *game = started.program.game();
        QVERIFY(game);
        // A second key or click reaches a splash that is gone.
        QTest::keyClick(splash.window(), Qt::Key_B);
        QTest::mouseClick(splash.frame.widget(), Qt::LeftButton, {}, QPoint(8, 120));
        // Same pointer as before: the second key and click created nothing new.
        QCOMPARE(started.program.game(), game); // no second game window
        QCoreApplication::processEvents();
        QCOMPARE(started.harness.ends, 0); // the game window keeps the program running
        // One loaded form: the splash has gone, only the game window remains.
        QCOMPARE(Forms::loadedCount(), 1);
    }

    void designAsDrawn()
    {
        Started started;
        SplashWindow &splash = started.splash();
        // Sizes and positions here are those at the default zoom of 1.
        QCOMPARE(splash.window()->size(), QSize(499, 297));
        QVERIFY(splash.window()->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(splash.taglineLabel.text(), QStringLiteral("３歳からのパソコン教育に"));
        QCOMPARE(splash.productNameLabel.text(), QStringLiteral("TANAPIKO"));
        QCOMPARE(splash.platformLabel.text(), QStringLiteral("Windows98"));
        QCOMPARE(splash.versionLabel.text(), QStringLiteral("ﾊﾞｰｼﾞｮﾝ 1.1"));
        QCOMPARE(splash.frame.widget()->geometry(), QRect(13, 13, 472, 270));
        QCOMPARE(splash.mascot.widget()->geometry(), QRect(24, 27, 209, 199));
        // The picture's own width, not the 209 px its widget takes on the window.
        QCOMPARE(splash.mascot.picture().pixelWidth(), 425);
        // The design font resolves to its metric twin.
        QCOMPARE(QFontInfo(splash.productNameLabel.widget()->font()).family(), QStringLiteral("IPAPGothic"));
    }
};

// Builds a main that creates the application and runs every private slot, each _data slot feeding
// its test one row at a time.
QTEST_MAIN(TestSplash)
#include "tst_splash.moc"
