// The game window's design, and arrangeControls on screens of several sizes.
#include "support/Harness.h"
#include "platform/Forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <QtTest>

using namespace platform;

// Positions and sizes are in units of 15 per screen pixel: the game's size is the screen's pixel
// size times 15.
class TestLayout : public QObject {
    Q_OBJECT

private slots:
    // column is the left edge of the button column, which is the screen width times 15, minus
    // 1800.
    void arrangeControls_data()
    {
        QTest::addColumn<int>("screenWidth");
        QTest::addColumn<int>("screenHeight");
        QTest::addColumn<float>("column");
        // 800 × 15 = 12000, and 12000 − 1800 = 10200.
        QTest::newRow("800 x 600") << 800 << 600 << 10200.0f;
        // Whether the whole game fits a screen smaller than the design is
        // the zoom's business, checked where the zoom is chosen (tst_zoom).
        QTest::newRow("640 x 480") << 640 << 480 << 7800.0f;
        // 1920 × 15 = 28800, and 28800 − 1800 = 27000; with a button width of 1500, the column's
        // right edge lies 300 units in from the screen's edge.
        QTest::newRow("1920 x 1080") << 1920 << 1080 << 27000.0f;
    }

    void arrangeControls()
    {
        QFETCH(int, screenWidth);
        QFETCH(int, screenHeight);
        QFETCH(float, column);
        // The Harness fakes a screen of the given size, and openGame shows the window on it.
        Harness harness(screenWidth, screenHeight);
        GameWindow &game = harness.openGame();

        QCOMPARE(game.width(), screenWidth * 15.0f);
        QCOMPARE(game.height(), screenHeight * 15.0f);
        // The window fills the whole screen in pixels.
        QCOMPARE(game.window()->size(), QSize(screenWidth, screenHeight));
        CommandButton *columnButtons[] = {&game.adultButton, &game.childButton, &game.startButton,
                                          &game.restartButton, &game.quitButton};
        // Each button's top is 800 units below the previous one, starting at 1500.
        const float tops[] = {1500, 2300, 3100, 3900, 4700};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(columnButtons[i]->left(), column);
            QCOMPARE(columnButtons[i]->top(), tops[i]);
            QCOMPARE(columnButtons[i]->width(), 1500.0f);
        }
        QCOMPARE(game.clockLabel.left(), column);
        // The clock label sits 1000 units below the last button's top (4700), and the preview
        // another 1000 below it.
        QCOMPARE(game.clockLabel.top(), 5700.0f);
        QCOMPARE(game.preview.left(), column);
        QCOMPARE(game.preview.top(), 6700.0f);
        for (int i = 1; i <= 7; ++i) {
            // Thumbnails 1 to 7 lie in a row at top 100, each 1500 units right of the one before;
            // index 0 is not checked.
            QCOMPARE(game.thumbnails[i].left(), 1500.0f * i);
            QCOMPARE(game.thumbnails[i].top(), 100.0f);
        }
        QCOMPARE(game.resultLabel.top(), 7730.0f);
        QCOMPARE(game.resultLabel.left(), 4200.0f);
        // Only the column moves; the board stays.
        QCOMPARE(game.board.left(), 1500.0f);
        QCOMPARE(game.board.top(), 1500.0f);
        // pieces[0] is the template piece, whose position does not depend on the screen either.
        QCOMPARE(game.pieces[0].left(), 240.0f);
    }

    // On the design's screen the thumbnail row ends left of the column's right edge.
    void thumbnailRowFitsTheDesignScreen()
    {
        Harness harness(800, 600);
        GameWindow &game = harness.openGame();
        // Thumbnail 7 starts at 10500, so a right edge of 11500 means it is 1000 wide. The adult
        // button's right edge is 10200 + 1500 = 11700.
        QCOMPARE(game.thumbnails[7].left() + game.thumbnails[7].width(), 11500.0f);
        QVERIFY(game.thumbnails[7].left() + game.thumbnails[7].width()
                < game.adultButton.left() + game.adultButton.width());
    }

    void boardInnerAreaHoldsTheNoticePicture()
    {
        Harness harness;
        GameWindow &game = harness.openGame();
        // 5670 units is 378 pixels × 15, the picture's own width; the widget is 382 pixels, 4 more
        // than the picture.
        QCOMPARE(game.board.innerWidth(), 5670.0f);
        QCOMPARE(game.board.innerHeight(), 5670.0f);
        QCOMPARE(game.board.picture().pixelWidth(), 378);
        QCOMPARE(game.board.widget()->size(), QSize(382, 382));
        QCOMPARE(game.board.widget()->toolTip(), QStringLiteral("上の動物をクリックしてね！"));
    }

    void designedStates()
    {
        Harness harness;
        GameWindow &game = harness.openGame();
        QCOMPARE(game.title(), QStringLiteral("tanapiko"));
        QCOMPARE(game.adultButton.text(), QStringLiteral("おとな"));
        QCOMPARE(game.childButton.text(), QStringLiteral("こども"));
        QCOMPARE(game.startButton.text(), QStringLiteral("スタート"));
        QCOMPARE(game.restartButton.text(), QStringLiteral("はじめから"));
        QCOMPARE(game.quitButton.text(), QStringLiteral("おわり"));
        QCOMPARE(game.clockLabel.text(), QStringLiteral("残り時間"));
        QCOMPARE(game.resultLabel.text(), QString());
        const bool enabled[] = {game.adultButton.isEnabled(), game.childButton.isEnabled(),
                                game.startButton.isEnabled(), game.restartButton.isEnabled(),
                                game.quitButton.isEnabled()};
        // At the start, only the adult and quit buttons are enabled.
        QCOMPARE(QList<bool>(std::begin(enabled), std::end(enabled)), (QList<bool>{true, false, false, false, true}));
        QVERIFY(!game.clockTimer.isEnabled());
        // The clock is off and ticks once every 1000 ms.
        QCOMPARE(game.clockTimer.interval(), 1000);
        for (int n = 1; n <= 7; ++n)
            QVERIFY(!game.thumbnails[n].isVisible());
        QVERIFY(game.preview.isVisible());
        QVERIFY(game.preview.picture().isNull());
        // The template piece is hidden both as a game object and as its widget.
        QVERIFY(!game.pieces[0].isVisible());
        QVERIFY(!game.pieces[0].widget()->isVisible());
        // The buttons are real buttons a screen reader can name.
        auto *button = qobject_cast<QPushButton *>(game.startButton.widget());
        QVERIFY(button);
        QCOMPARE(button->text(), QStringLiteral("スタート"));
        // QFontInfo reports the family actually resolved, so this fails if that font is not
        // available.
        QCOMPARE(QFontInfo(button->font()).family(), QStringLiteral("IPAPGothic"));
        // Tab order: adult, child, start, restart, end.
        const QList<QWidget *> buttons{game.adultButton.widget(), game.childButton.widget(),
                                       game.startButton.widget(), game.restartButton.widget(),
                                       game.quitButton.widget()};
        QList<QWidget *> order;
        // Walks the focus chain from the adult button until it comes back round, noting the
        // buttons in the order they are met and skipping every other widget.
        QWidget *focus = game.adultButton.widget();
        do {
            if (buttons.contains(focus))
                order << focus;
            focus = focus->nextInFocusChain();
        } while (focus != game.adultButton.widget());
        QCOMPARE(order, buttons);
    }

    void labelsAndImagesLieUnderTheWindowLikeControls()
    {
        Harness harness;
        GameWindow &game = harness.openGame();
        // Siblings stack in the order of children(), later ones on top, so a lower index means
        // lying further back.
        const QObjectList children = game.window()->children();
        const auto position = [&](QWidget *w) { return children.indexOf(w); };
        // Painted on the surface: behind every button and picture box.
        QVERIFY(position(game.clockLabel.widget()) < position(game.quitButton.widget()));
        QVERIFY(position(game.thumbnails[3].widget()) < position(game.board.widget()));
    }

    void closeBoxEndsTheProgramLikeEnd()
    {
        Harness harness;
        GameWindow &game = harness.openGame();
        QCloseEvent close;
        // The close event is sent straight to the window, as the close box would send it.
        QApplication::sendEvent(game.window(), &close);
        QVERIFY(!game.isLoaded());
        QVERIFY(!game.window()->isVisible());
        // The end is reported later, so QTRY_COMPARE polls until it arrives or times out.
        QTRY_COMPARE(harness.ends, 1);
        QVERIFY(!QFile::exists(harness.progressFile())); // nothing saved at exit
    }
};

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
