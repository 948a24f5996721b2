// Choosing a mode, starting over and leaving.
#include "support/Harness.h"
#include "support/LoadedPieces.h"

#include <QApplication>
#include <QtTest>

using namespace platform;

namespace {
QList<int> visibleThumbnails(GameWindow &game)
{
    QList<int> visible;
    for (int n = 1; n <= 7; ++n)
        if (game.thumbnails[n].isVisible() && game.thumbnails[n].widget()->isVisible())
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
        GameWindow &game = harness.openGame();
        GameWindowProbe probe(game);
        // A real click, as a person makes it; "こども" is only clickable
        // from level 1 on, so at level 0 its handler is called directly.
        if (!child)
            QTest::mouseClick(game.adultButton.widget(), Qt::LeftButton);
        else if (game.childButton.isEnabled())
            QTest::mouseClick(game.childButton.widget(), Qt::LeftButton);
        else
            game.chooseChildMode();
        QCOMPARE(visibleThumbnails(game), offered);
        QVERIFY(!game.adultButton.isEnabled());
        QVERIFY(!game.childButton.isEnabled());
        QCOMPARE(probe.mode(), child ? Mode::Child : Mode::Adult);
        QVERIFY(harness.messages.isEmpty());

        // A picture may be chosen now: the first thumbnail offered (picture
        // 1's handler where none is) cuts it into the mode's pieces, rows
        // of 5 or of 3 from the board's top left corner.
        if (offered.isEmpty())
            game.choosePicture(1);
        else
            QTest::mouseClick(game.thumbnails[offered.first()].widget(), Qt::LeftButton);
        const int side = child ? 3 : 5;
        QCOMPARE(loadedPieces(game), side * side);
        QCOMPARE(game.pieces[1].left(), 1500.0f);
        QCOMPARE(game.pieces[1].top(), 1500.0f);
        for (int i = 2; i <= side * side; ++i) {
            const int row = (i - 1) / side, column = (i - 1) % side;
            QCOMPARE(game.pieces[i].left(), game.pieces[column + 1].left());
            QCOMPARE(game.pieces[i].top(), game.pieces[row * side + 1].top());
            if (column > 0)
                QVERIFY(game.pieces[i].left() > game.pieces[i - 1].left());
            else
                QVERIFY(game.pieces[i].top() > game.pieces[i - side].top());
        }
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
        GameWindow &game = harness.openGame();
        QCOMPARE(game.childButton.isEnabled(), enabled);
        QVERIFY(game.adultButton.isEnabled());
        QVERIFY(game.quitButton.isEnabled());
        QVERIFY(!game.startButton.isEnabled());
        QVERIFY(!game.restartButton.isEnabled());

        // After a game and a restart the button follows the file again.
        game.chooseAdultMode();
        game.choosePicture(1);
        harness.writeProgress(enabled ? "0\r\n" : "2\r\n");
        game.restart();
        QCOMPARE(game.childButton.isEnabled(), !enabled);
    }

    void noProgressFileIsNotCreatedByLoading()
    {
        Harness harness;
        GameWindow &game = harness.openGame();
        QCOMPARE(GameWindowProbe(game).level(), Integer(0));
        QVERIFY(!QFile::exists(harness.progressFile()));
        game.chooseAdultMode();
        game.choosePicture(1);
        game.restart();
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
        GameWindow &game = harness.openGame();
        GameWindowProbe probe(game);
        child ? game.chooseChildMode() : game.chooseAdultMode();
        game.choosePicture(2);
        QCOMPARE(loadedPieces(game), child ? 9 : 25);
        QVERIFY(!game.drawing().empty());
        game.clockLabel.setText("12");
        game.resultLabel.setText("クリア！12秒");
        probe.piecesHome() = 3;
        probe.carrying() = true;
        game.restartButton.setEnabled(true);
        harness.writeProgress("3\r\n"); // the level comes from the file, not from memory
        probe.level() = 5;

        QTest::mouseClick(game.restartButton.widget(), Qt::LeftButton);
        // Every piece of this game goes, and only the template is left.
        QCOMPARE(loadedPieces(game), 0);
        QVERIFY(game.pieces.indexes() == std::vector<Integer>{0});
        QCOMPARE(probe.level(), Integer(3));
        QVERIFY(game.adultButton.isEnabled());
        QVERIFY(game.childButton.isEnabled());
        QVERIFY(!game.restartButton.isEnabled());
        QCOMPARE(game.clockLabel.text(), QString());
        QCOMPARE(game.resultLabel.text(), QString());
        QVERIFY(game.drawing().empty());
        QCOMPARE(probe.piecesHome(), Integer(0));
        QCOMPARE(probe.carrying(), false);
        // Thumbnails offered before stay; the chosen one stays hidden.
        QCOMPARE(visibleThumbnails(game), (child ? QList<int>{1} : QList<int>{1, 3}));
        QVERIFY(harness.messages.isEmpty());
    }

    void restartStopsAClockStartedAfterTheEnd()
    {
        Harness harness;
        GameWindow &game = harness.openGame();
        game.chooseAdultMode();
        game.choosePicture(1);
        // Every piece clicked home before Start: finished, Start still on.
        for (Integer i = 1; i <= 25; ++i) {
            game.pickUp(i, 0, 0);
            game.drop(i);
        }
        QVERIFY(game.restartButton.isEnabled());
        QTest::mouseClick(game.startButton.widget(), Qt::LeftButton);
        QVERIFY(game.clockTimer.isEnabled());
        QTest::mouseClick(game.restartButton.widget(), Qt::LeftButton);

        QVERIFY(!game.clockTimer.isEnabled());
        for (int tick = 0; tick < 200; ++tick)
            game.clockTimer.tickForTest();
        QCOMPARE(game.clockLabel.text(), QString());
        QVERIFY(!game.restartButton.isEnabled());
        QVERIFY(game.adultButton.isEnabled());
        QCOMPARE(harness.ends, 0);
        QVERIFY(harness.messages.isEmpty());
    }

    void thumbnailLeftFromAnAdultGameIsCutInTheChildMode()
    {
        Harness harness;
        harness.writeProgress("1\r\n");
        GameWindow &game = harness.openGame();
        game.chooseAdultMode(); // offers 1 and 2
        game.choosePicture(1);
        game.restart();
        game.chooseChildMode(); // offers 1 only, yet 2 is still there
        QCOMPARE(visibleThumbnails(game), (QList<int>{1, 2}));
        QTest::mouseClick(game.thumbnails[2].widget(), Qt::LeftButton);
        QCOMPARE(loadedPieces(game), 9);
        QCOMPARE(GameWindowProbe(game).chosenPicture(), Integer(2));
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
        GameWindow &game = harness.openGame();
        if (state >= 1)
            game.chooseAdultMode();
        if (state >= 2)
            game.choosePicture(2);
        if (state >= 3)
            game.start();
        GameWindowProbe(game).level() = 4; // in memory only: not to be saved at the end
        QTest::mouseClick(game.quitButton.widget(), Qt::LeftButton);
        QVERIFY(!game.isLoaded());
        QVERIFY(!game.window()->isVisible());
        QTRY_COMPARE(harness.ends, 1);
        QCOMPARE(harness.readProgress(), QByteArray("1\r\n"));
        QVERIFY(harness.messages.isEmpty());
    }
};

QTEST_MAIN(TestModeChoice)
#include "tst_modechoice.moc"
