// Choosing a mode, starting over and leaving.
#include "support/Harness.h"

#include <QApplication>
#include <QtTest>

using namespace platform;

namespace {
QList<int> visibleThumbnails(playgamen &game)
{
    QList<int> visible;
    for (int n = 1; n <= 7; ++n)
        if (game.Image1(n).Visible() && game.Image1(n).widget()->isVisible())
            visible << n;
    return visible;
}

QList<int> range(int first, int last)
{
    QList<int> numbers;
    for (int n = first; n <= last; ++n)
        numbers << n;
    return numbers;
}

int pieces(playgamen &game)
{
    return static_cast<int>(game.Picture2.count()) - 1; // element 0 is the template
}
} // namespace

class TestModeChoice : public QObject {
    Q_OBJECT

private slots:
    void thumbnailsOffered_data()
    {
        QTest::addColumn<QByteArray>("progress");
        QTest::addColumn<bool>("child");
        QTest::addColumn<QList<int>>("offered");
        QTest::newRow("adult, level 0") << QByteArray() << false << range(1, 1);
        QTest::newRow("adult, level 1") << QByteArray("1\r\n") << false << range(1, 2);
        QTest::newRow("adult, level 6") << QByteArray("6\r\n") << false << range(1, 7);
        QTest::newRow("adult, level 7") << QByteArray("7\r\n") << false << range(1, 7);
        QTest::newRow("adult, level 9") << QByteArray("9\r\n") << false << QList<int>();
        QTest::newRow("adult, level -3") << QByteArray("-3\r\n") << false << QList<int>();
        QTest::newRow("child, level 0") << QByteArray() << true << QList<int>();
        QTest::newRow("child, level 1") << QByteArray("1\r\n") << true << range(1, 1);
        QTest::newRow("child, level 6") << QByteArray("6\r\n") << true << range(1, 6);
        QTest::newRow("child, level 7") << QByteArray("7\r\n") << true << range(1, 7);
        QTest::newRow("child, level 9") << QByteArray("9\r\n") << true << QList<int>();
    }

    void thumbnailsOffered()
    {
        QFETCH(QByteArray, progress);
        QFETCH(bool, child);
        QFETCH(QList<int>, offered);
        Harness harness;
        if (!progress.isEmpty())
            harness.writeProgress(progress);
        playgamen &game = harness.openGame();
        PlaygamenProbe probe(game);
        // A real click, as a person makes it; "こども" is only clickable
        // from level 1 on, so at level 0 its handler is called directly.
        if (!child)
            QTest::mouseClick(game.Command1.widget(), Qt::LeftButton);
        else if (game.Command2.Enabled())
            QTest::mouseClick(game.Command2.widget(), Qt::LeftButton);
        else
            game.Command2_Click();
        QCOMPARE(visibleThumbnails(game), offered);
        QVERIFY(!game.Command1.Enabled());
        QVERIFY(!game.Command2.Enabled());
        QCOMPARE(probe.pickArmed(), Integer(-1));
        QCOMPARE(probe.childMode(), Integer(child ? -1 : 0));
        QCOMPARE(probe.rowEnd(), Integer(child ? 3 : 5));
        QVERIFY(harness.messages.isEmpty());
    }

    void childButtonFollowsTheLevel_data()
    {
        QTest::addColumn<QByteArray>("progress");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("no file") << QByteArray() << false;
        QTest::newRow("level 0") << QByteArray("0\r\n") << false;
        QTest::newRow("level 1") << QByteArray("1\r\n") << true;
        QTest::newRow("level 9") << QByteArray("9\r\n") << true;
    }

    void childButtonFollowsTheLevel()
    {
        QFETCH(QByteArray, progress);
        QFETCH(bool, enabled);
        Harness harness;
        if (!progress.isEmpty())
            harness.writeProgress(progress);
        playgamen &game = harness.openGame();
        QCOMPARE(game.Command2.Enabled(), enabled);
        QVERIFY(game.Command1.Enabled());
        QVERIFY(game.Command5.Enabled());
        QVERIFY(!game.Command3.Enabled());
        QVERIFY(!game.Command4.Enabled());

        // After a game and a restart the button follows the file again.
        game.Command1_Click();
        game.Image1_Click(1);
        harness.writeProgress(enabled ? "0\r\n" : "2\r\n");
        game.Command4_Click();
        QCOMPARE(game.Command2.Enabled(), !enabled);
    }

    void noProgressFileIsNotCreatedByLoading()
    {
        Harness harness;
        playgamen &game = harness.openGame();
        QCOMPARE(Module1::level, Integer(0));
        QVERIFY(!QFile::exists(harness.progressFile()));
        game.Command1_Click();
        game.Image1_Click(1);
        game.Command4_Click();
        QVERIFY(!QFile::exists(harness.progressFile()));
    }

    void restartClearsTheGame_data()
    {
        QTest::addColumn<bool>("child");
        QTest::newRow("adult: 25 pieces") << false;
        QTest::newRow("child: 9 pieces") << true;
    }

    void restartClearsTheGame()
    {
        QFETCH(bool, child);
        Harness harness;
        harness.writeProgress("2\r\n");
        playgamen &game = harness.openGame();
        PlaygamenProbe probe(game);
        child ? game.Command2_Click() : game.Command1_Click();
        game.Image1_Click(2);
        QCOMPARE(pieces(game), child ? 9 : 25);
        QVERIFY(!game.drawing().empty());
        game.Label1.setCaption("12");
        game.Label2.setCaption("クリア！12秒");
        probe.placedCount() = 3;
        probe.dragging() = -1;
        game.Command4.setEnabled(true);
        harness.writeProgress("3\r\n"); // the level comes from the file, not from memory
        Module1::level = 5;

        QTest::mouseClick(game.Command4.widget(), Qt::LeftButton);
        QCOMPARE(probe.pieceTotal(), Integer(child ? 9 : 25));
        QCOMPARE(pieces(game), 0);
        QCOMPARE(Module1::level, Integer(3));
        QVERIFY(game.Command1.Enabled());
        QVERIFY(game.Command2.Enabled());
        QVERIFY(!game.Command4.Enabled());
        QCOMPARE(game.Label1.Caption(), QString());
        QCOMPARE(game.Label2.Caption(), QString());
        QVERIFY(game.drawing().empty());
        QCOMPARE(probe.placedCount(), Integer(0));
        QCOMPARE(probe.dragging(), Integer(0));
        // Thumbnails offered before stay; the chosen one stays hidden.
        QCOMPARE(visibleThumbnails(game), (child ? QList<int>{1} : QList<int>{1, 3}));
        QVERIFY(harness.messages.isEmpty());
    }

    void restartStopsAClockStartedAfterTheEnd()
    {
        Harness harness;
        playgamen &game = harness.openGame();
        game.Command1_Click();
        game.Image1_Click(1);
        // Every piece clicked home before Start: finished, Start still on.
        for (Integer i = 1; i <= 25; ++i) {
            game.Picture2_MouseDown(i, 1, 0, 0, 0);
            game.Picture2_MouseUp(i, 1, 0, 0, 0);
        }
        QVERIFY(game.Command4.Enabled());
        QTest::mouseClick(game.Command3.widget(), Qt::LeftButton);
        QVERIFY(game.Timer1.Enabled());
        QTest::mouseClick(game.Command4.widget(), Qt::LeftButton);

        QVERIFY(!game.Timer1.Enabled());
        for (int tick = 0; tick < 200; ++tick)
            game.Timer1.tickForTest();
        QCOMPARE(game.Label1.Caption(), QString());
        QVERIFY(!game.Command4.Enabled());
        QVERIFY(game.Command1.Enabled());
        QCOMPARE(harness.ends, 0);
        QVERIFY(harness.messages.isEmpty());
    }

    void thumbnailLeftFromAnAdultGameIsCutInTheChildMode()
    {
        Harness harness;
        harness.writeProgress("1\r\n");
        playgamen &game = harness.openGame();
        game.Command1_Click(); // offers 1 and 2
        game.Image1_Click(1);
        game.Command4_Click();
        game.Command2_Click(); // offers 1 only, yet 2 is still there
        QCOMPARE(visibleThumbnails(game), (QList<int>{1, 2}));
        QTest::mouseClick(game.Image1(2).widget(), Qt::LeftButton);
        QCOMPARE(pieces(game), 9);
        QCOMPARE(PlaygamenProbe(game).pictureNo(), Integer(2));
    }

    void endLeavesFromAnyStateSavingNothing_data()
    {
        QTest::addColumn<int>("state");
        QTest::newRow("waiting for a mode") << 0;
        QTest::newRow("choosing a picture") << 1;
        QTest::newRow("laid out") << 2;
        QTest::newRow("playing") << 3;
    }

    void endLeavesFromAnyStateSavingNothing()
    {
        QFETCH(int, state);
        Harness harness;
        harness.writeProgress("1\r\n");
        playgamen &game = harness.openGame();
        if (state >= 1)
            game.Command1_Click();
        if (state >= 2)
            game.Image1_Click(2);
        if (state >= 3)
            game.Command3_Click();
        Module1::level = 4; // in memory only: not to be saved at the end
        QTest::mouseClick(game.Command5.widget(), Qt::LeftButton);
        QVERIFY(!game.isLoaded());
        QVERIFY(!game.window()->isVisible());
        QTRY_COMPARE(harness.ends, 1);
        QCOMPARE(harness.readProgress(), QByteArray("1\r\n"));
        QVERIFY(harness.messages.isEmpty());
    }
};

QTEST_MAIN(TestModeChoice)
#include "tst_modechoice.moc"
