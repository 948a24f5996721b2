// The game window's design and ArrangeControls on screens of several sizes.
#include "support/Harness.h"
#include "platform/Forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <QtTest>

using namespace platform;

class TestLayout : public QObject {
    Q_OBJECT

private slots:
    void arrangeControls_data()
    {
        QTest::addColumn<int>("screenWidth");
        QTest::addColumn<int>("screenHeight");
        QTest::addColumn<float>("column");
        QTest::newRow("800 x 600") << 800 << 600 << 10200.0f;
        QTest::newRow("640 x 480") << 640 << 480 << 7800.0f;
        QTest::newRow("1920 x 1080") << 1920 << 1080 << 27000.0f;
    }

    void arrangeControls()
    {
        QFETCH(int, screenWidth);
        QFETCH(int, screenHeight);
        QFETCH(float, column);
        Harness harness(screenWidth, screenHeight);
        playgamen &game = harness.openGame();

        QCOMPARE(game.Width(), screenWidth * 15.0f);
        QCOMPARE(game.Height(), screenHeight * 15.0f);
        QCOMPARE(game.window()->size(), QSize(screenWidth, screenHeight));
        CommandButton *column_[] = {&game.Command1, &game.Command2, &game.Command3, &game.Command4, &game.Command5};
        const float tops[] = {1500, 2300, 3100, 3900, 4700};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(column_[i]->Left(), column);
            QCOMPARE(column_[i]->Top(), tops[i]);
            QCOMPARE(column_[i]->Width(), 1500.0f);
        }
        QCOMPARE(game.Label1.Left(), column);
        QCOMPARE(game.Label1.Top(), 5700.0f);
        QCOMPARE(game.Image1(0).Left(), column);
        QCOMPARE(game.Image1(0).Top(), 6700.0f);
        for (int i = 1; i <= 7; ++i) {
            QCOMPARE(game.Image1(i).Left(), 1500.0f * i);
            QCOMPARE(game.Image1(i).Top(), 100.0f);
        }
        QCOMPARE(game.Label2.Top(), 7730.0f);
        QCOMPARE(game.Label2.Left(), 4200.0f);
        // Only the column moves; the board stays.
        QCOMPARE(game.Picture1.Left(), 1500.0f);
        QCOMPARE(game.Picture1.Top(), 1500.0f);
        QCOMPARE(game.Picture2(0).Left(), 240.0f);
    }

    void smallScreensAreNotAdapted()
    {
        {
            Harness harness(800, 600);
            playgamen &game = harness.openGame();
            // The thumbnail row ends left of the column's right edge.
            QCOMPARE(game.Image1(7).Left() + game.Image1(7).Width(), 11500.0f);
            QVERIFY(game.Image1(7).Left() + game.Image1(7).Width() < game.Command1.Left() + game.Command1.Width());
        }
        Harness harness(640, 480);
        playgamen &game = harness.openGame();
        QVERIFY(game.Image1(6).Left() < game.Width() && game.Image1(6).Left() + 1000 > game.Width());
        QVERIFY(game.Image1(7).Left() > game.Width());
        QVERIFY(game.Label2.Top() > game.Height());
    }

    void boardInnerAreaHoldsTheNoticePicture()
    {
        Harness harness;
        playgamen &game = harness.openGame();
        QCOMPARE(game.Picture1.ScaleWidth(), 5670.0f);
        QCOMPARE(game.Picture1.ScaleHeight(), 5670.0f);
        QCOMPARE(game.Picture1.Picture().pixelWidth(), 378);
        QCOMPARE(game.Picture1.widget()->size(), QSize(382, 382));
        QCOMPARE(game.Picture1.widget()->toolTip(), QStringLiteral("上の動物をクリックしてね！"));
    }

    void designedStates()
    {
        Harness harness;
        playgamen &game = harness.openGame();
        QCOMPARE(game.Caption(), QStringLiteral("tanapiko"));
        QCOMPARE(game.Command1.Caption(), QStringLiteral("おとな"));
        QCOMPARE(game.Command2.Caption(), QStringLiteral("こども"));
        QCOMPARE(game.Command3.Caption(), QStringLiteral("スタート"));
        QCOMPARE(game.Command4.Caption(), QStringLiteral("はじめから"));
        QCOMPARE(game.Command5.Caption(), QStringLiteral("おわり"));
        QCOMPARE(game.Label1.Caption(), QStringLiteral("残り時間"));
        QCOMPARE(game.Label2.Caption(), QString());
        const bool enabled[] = {game.Command1.Enabled(), game.Command2.Enabled(), game.Command3.Enabled(),
                                game.Command4.Enabled(), game.Command5.Enabled()};
        QCOMPARE(QList<bool>(std::begin(enabled), std::end(enabled)), (QList<bool>{true, false, false, false, true}));
        QVERIFY(!game.Timer1.Enabled());
        QCOMPARE(game.Timer1.Interval(), 1000);
        for (int n = 1; n <= 7; ++n)
            QVERIFY(!game.Image1(n).Visible());
        QVERIFY(game.Image1(0).Visible());
        QVERIFY(game.Image1(0).Picture().isNull());
        QVERIFY(!game.Picture2(0).Visible());
        QVERIFY(!game.Picture2(0).widget()->isVisible());
        // The buttons are real buttons a screen reader can name.
        auto *button = qobject_cast<QPushButton *>(game.Command3.widget());
        QVERIFY(button);
        QCOMPARE(button->text(), QStringLiteral("スタート"));
        QCOMPARE(QFontInfo(button->font()).family(), QStringLiteral("IPAPGothic"));
        // Tab order: adult, child, start, restart, end.
        const QList<QWidget *> buttons{game.Command1.widget(), game.Command2.widget(), game.Command3.widget(),
                                       game.Command4.widget(), game.Command5.widget()};
        QList<QWidget *> order;
        QWidget *focus = game.Command1.widget();
        do {
            if (buttons.contains(focus))
                order << focus;
            focus = focus->nextInFocusChain();
        } while (focus != game.Command1.widget());
        QCOMPARE(order, buttons);
    }

    void labelsAndImagesLieUnderTheWindowLikeControls()
    {
        Harness harness;
        playgamen &game = harness.openGame();
        const QObjectList children = game.window()->children();
        const auto position = [&](QWidget *w) { return children.indexOf(w); };
        // Painted on the surface: behind every button and picture box.
        QVERIFY(position(game.Label1.widget()) < position(game.Command5.widget()));
        QVERIFY(position(game.Image1(3).widget()) < position(game.Picture1.widget()));
    }

    void closeBoxEndsTheProgramLikeEnd()
    {
        Harness harness;
        playgamen &game = harness.openGame();
        QCloseEvent close;
        QApplication::sendEvent(game.window(), &close);
        QVERIFY(!game.isLoaded());
        QVERIFY(!game.window()->isVisible());
        QTRY_COMPARE(harness.ends, 1);
        QVERIFY(!QFile::exists(harness.progressFile())); // nothing saved at exit
    }
};

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
