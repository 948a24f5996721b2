// Choosing a mode, starting over and leaving.
#include "support/Harness.h"
#include "support/LoadedPieces.h"
#include "support/Pieces.h"

#include <QApplication>
#include <QDir>
#include <QWindow>
#include <QtTest>

using namespace platform;

namespace {
// A thumbnail counts only when both its own flag and its widget say visible; the result lists
// numbers 1 to 7 in ascending order.
QList<int> visibleThumbnails(GameWindow &game)
{
    QList<int> visible;
    for (int n = 1; n <= 7; ++n)
        if (game.thumbnails[n].isVisible() && game.thumbnails[n].widget()->isVisible())
            visible << n;
    return visible;
}

// An adult game of picture 1 that raises no level: finished once picture
// 1 is cleared, else ended by the clock.
void playWithoutLevelUp(GameWindow &game)
{
    // Noted so the level can be checked as unchanged after the game.
    const Integer level = game.puzzle().level();
    layOut(game, false, 1);
    game.start(TestSeed);
    // Finishing picture 1 at level 0 would raise the level to 1 (see
    // levelOutsideTheRangeIsUnreadable), so at level 0 the clock is left to run out instead.
    if (level >= 1)
        finishPuzzle(game);
    // At most 200 ticks, so the loop ends even if the clock never stops.
    for (int tick = 0; tick < 200 && game.clockTimer.isEnabled(); ++tick)
        game.clockTimer.tickForTest();
    QVERIFY(game.restartButton.isEnabled());
    QCOMPARE(game.puzzle().level(), level);
}

// Inclusive on both ends, and empty when first is greater than last.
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
        QTest::addColumn<bool>("unreadable"); // a level no game writes: read as level 0, with the message
        // The adult mode offers pictures 1 to level + 1, capped at 7: level 6 and level 7 both
        // give 1 to 7.
        QTest::newRow("adult, level 0") << QByteArray() << false << range(1, 1) << false;
        QTest::newRow("adult, level 1") << QByteArray("1\r\n") << false << range(1, 2) << false;
        QTest::newRow("adult, level 6") << QByteArray("6\r\n") << false << range(1, 7) << false;
        QTest::newRow("adult, level 7") << QByteArray("7\r\n") << false << range(1, 7) << false;
        QTest::newRow("adult, level 9") << QByteArray("9\r\n") << false << range(1, 1) << true;
        QTest::newRow("adult, level -3") << QByteArray("-3\r\n") << false << range(1, 1) << true;
        // The child mode offers pictures 1 to level, so at level 0 it offers nothing.
        QTest::newRow("child, level 0") << QByteArray() << true << QList<int>() << false;
        QTest::newRow("child, level 1") << QByteArray("1\r\n") << true << range(1, 1) << false;
        QTest::newRow("child, level 6") << QByteArray("6\r\n") << true << range(1, 6) << false;
        QTest::newRow("child, level 7") << QByteArray("7\r\n") << true << range(1, 7) << false;
        // A level of 9 is read as 0, so the child mode again offers nothing.
        QTest::newRow("child, level 9") << QByteArray("9\r\n") << true << QList<int>() << true;
    }

    void thumbnailsOffered()
    {
        QFETCH(QByteArray, progress);
        QFETCH(bool, child);
        QFETCH(QList<int>, offered);
        QFETCH(bool, unreadable);
        Harness harness;
        // An empty progress means no file is written at all.
        if (!progress.isEmpty())
            harness.writeProgress(progress);
        GameWindow &game = harness.openGame();
        // The unreadable-file message comes only at load; its first line is the header alone.
        QCOMPARE(harness.messages.size(), unreadable ? 1 : 0);
        if (unreadable)
            QCOMPARE(harness.messages[0].section(QLatin1Char('\n'), 0, 0), QStringLiteral("読込エラーです。"));
        // Kept so the steps below can prove that no further message appears.
        const QStringList messagesAtLoad = harness.messages;
        // A real click, as a person makes it; "こども" is only clickable
        // from level 1 on, so at level 0 its handler is called directly.
        if (!child)
            QTest::mouseClick(game.adultButton.widget(), Qt::LeftButton);
        else if (game.childButton.isEnabled())
            QTest::mouseClick(game.childButton.widget(), Qt::LeftButton);
        else
            game.chooseChildMode();
        // Only the thumbnails the mode offers are visible, whatever was shown before.
        QCOMPARE(visibleThumbnails(game), offered);
        QCOMPARE(harness.messages, messagesAtLoad);
        // With nothing offered there is nothing to choose: the child mode
        // stays shut, and no picture is cut.
        if (offered.isEmpty()) {
            // The mode is not entered, and choosing a picture directly cuts no pieces.
            QCOMPARE(game.puzzle().phase(), Phase::ChoosingMode);
            game.choosePicture(1);
            QCOMPARE(loadedPieces(game), 0);
            return;
        }
        // Once a mode is chosen, both mode buttons turn off.
        QVERIFY(!game.adultButton.isEnabled());
        QVERIFY(!game.childButton.isEnabled());
        QCOMPARE(game.puzzle().mode(), child ? Mode::Child : Mode::Adult);

        // A picture may be chosen now: the first thumbnail offered cuts it
        // into the mode's pieces, rows of 5 or of 3 from the board's top
        // left corner.
        QTest::mouseClick(game.thumbnails[offered.first()].widget(), Qt::LeftButton);
        // Pieces form a grid of side × side: 5 × 5 = 25 for the adult, 3 × 3 = 9 for the child.
        const int side = child ? 3 : 5;
        QCOMPARE(loadedPieces(game), side * side);
        // Piece 1 lies at the board's top left corner, (1500, 1500).
        QCOMPARE(game.pieces[1].left(), 1500.0f);
        QCOMPARE(game.pieces[1].top(), 1500.0f);
        // Piece i is in row (i − 1) / side and column (i − 1) % side. For side 5 and i = 7 that is
        // row 1, column 1: its left must equal piece 2's and its top piece 6's, right of piece 6
        // in the same row.
        for (int i = 2; i <= side * side; ++i) {
            const int row = (i - 1) / side, column = (i - 1) % side;
            QCOMPARE(game.pieces[i].left(), game.pieces[column + 1].left());
            QCOMPARE(game.pieces[i].top(), game.pieces[row * side + 1].top());
            if (column > 0)
                QVERIFY(game.pieces[i].left() > game.pieces[i - 1].left());
            else
                QVERIFY(game.pieces[i].top() > game.pieces[i - side].top());
        }
        QCOMPARE(harness.messages, messagesAtLoad);
    }

    void childButtonFollowsTheLevel_data()
    {
        QTest::addColumn<QByteArray>("progress");
        QTest::addColumn<bool>("enabled");
        // The child button is off both with no file and at level 0, and comes on from level 1.
        QTest::newRow("no file") << QByteArray() << false;
        QTest::newRow("level 0") << QByteArray("0\r\n") << false;
        QTest::newRow("level 1") << QByteArray("1\r\n") << true;
        QTest::newRow("level 7") << QByteArray("7\r\n") << true;
        QTest::newRow("level 9, read as 0") << QByteArray("9\r\n") << false;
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
        playWithoutLevelUp(game);
        // The file is rewritten to the opposite state (0 if the button was on, 2 if it was off),
        // so the restart must read the file again to flip the button.
        harness.writeProgress(enabled ? "0\r\n" : "2\r\n");
        QTest::mouseClick(game.restartButton.widget(), Qt::LeftButton);
        QCOMPARE(game.childButton.isEnabled(), !enabled);
    }

    // Neither loading, nor a game that raises no level, nor a restart creates the progress file.
    void noProgressFileIsNotCreatedByLoading()
    {
        Harness harness;
        GameWindow &game = harness.openGame();
        QCOMPARE(game.puzzle().level(), Integer(0));
        QVERIFY(!QFile::exists(harness.progressFile()));
        playWithoutLevelUp(game);
        QTest::mouseClick(game.restartButton.widget(), Qt::LeftButton);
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
        // At level 2 both modes can play picture 2.
        harness.writeProgress("2\r\n");
        GameWindow &game = harness.openGame();
        // homes is indexed by piece number; index 0 is unused.
        const std::vector<Spot> homes = layOut(game, child, 2);
        QCOMPARE(loadedPieces(game), child ? 9 : 25);
        QVERIFY(!game.drawing().empty());
        // Three pieces home, a fourth in hand, when the clock ends the game.
        game.start(TestSeed);
        for (int i = 1; i <= 3; ++i)
            carryPieceTo(game, i, homes[std::size_t(i)]);
        // Piece 4 is left in hand when the clock runs out.
        game.pickUp(4, 0, 0);
        // Up to 10000 ticks, enough for the clock to end this game.
        for (int tick = 0; tick < 10000 && game.clockTimer.isEnabled(); ++tick)
            game.clockTimer.tickForTest();
        QVERIFY(game.restartButton.isEnabled());
        QVERIFY(!game.clockLabel.text().isEmpty());
        // The file changes after the game, so a level of 3 afterwards proves the restart re-reads
        // it.
        harness.writeProgress("3\r\n"); // the level comes from the file again

        QTest::mouseClick(game.restartButton.widget(), Qt::LeftButton);
        // Every piece of this game goes, and only the template is left.
        QCOMPARE(loadedPieces(game), 0);
        // Only index 0, the template, survives the restart.
        QVERIFY(game.pieces.indexes() == std::vector<Integer>{0});
        QCOMPARE(game.puzzle().level(), Integer(3));
        QVERIFY(game.adultButton.isEnabled());
        QVERIFY(game.childButton.isEnabled());
        QVERIFY(!game.restartButton.isEnabled());
        QCOMPARE(game.clockLabel.text(), QString());
        QCOMPARE(game.resultLabel.text(), QString());
        QVERIFY(game.drawing().empty());
        QCOMPARE(game.puzzle().piecesHome(), 0);
        QCOMPARE(game.puzzle().carried(), 0);
        // Thumbnails offered before stay; the chosen one stays hidden.
        QCOMPARE(visibleThumbnails(game), (child ? QList<int>{1} : QList<int>{1, 3}));
        QVERIFY(harness.messages.isEmpty());
    }

    // Pieces clicked before Start finish nothing, so "はじめから" stays off
    // until a started game ends; the restart after it leaves the clock off.
    void restartComesOnlyAfterAStartedGame()
    {
        Harness harness;
        GameWindow &game = harness.openGame();
        game.chooseAdultMode();
        game.choosePicture(1);
        // 26 entries so pieces 1 to 25 index it directly. Each home is where choosePicture put the
        // piece, and every piece is picked up and dropped in place before Start.
        std::vector<Spot> homes(26, Spot{0, 0});
        for (int i = 1; i <= 25; ++i) {
            homes[std::size_t(i)] = {game.pieces[i].left(), game.pieces[i].top()};
            game.pickUp(i, 0, 0);
            game.drop(i);
        }
        // Both the game's flag and the widget stay off.
        QVERIFY(!game.restartButton.isEnabled());
        QVERIFY(!game.restartButton.widget()->isEnabled());
        QCOMPARE(game.resultLabel.text(), QString());
        QVERIFY(game.startButton.isEnabled());
        QTest::mouseClick(game.startButton.widget(), Qt::LeftButton);
        QVERIFY(game.clockTimer.isEnabled());
        QVERIFY(!game.restartButton.isEnabled());
        // Carrying every piece home after Start stops the clock and turns the restart on.
        carryEveryPieceHome(game, homes);
        QVERIFY(!game.clockTimer.isEnabled());
        QVERIFY(game.restartButton.isEnabled());
        QTest::mouseClick(game.restartButton.widget(), Qt::LeftButton);

        QVERIFY(!game.clockTimer.isEnabled());
        // Ticks after the restart leave the stopped clock's label empty.
        for (int tick = 0; tick < 200; ++tick)
            game.clockTimer.tickForTest();
        QCOMPARE(game.clockLabel.text(), QString());
        QVERIFY(!game.restartButton.isEnabled());
        QVERIFY(game.adultButton.isEnabled());
        // Restarting does not end the program.
        QCOMPARE(harness.ends, 0);
        QVERIFY(harness.messages.isEmpty());
    }

    // A mode offers exactly its own thumbnails, whatever the game before
    // left on show: the adult every cleared picture and the next one, the
    // child only the cleared ones. A click where a thumbnail not offered
    // would lie cuts nothing; one on a thumbnail offered cuts that picture.
    void modeShowsExactlyItsThumbnails_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("firstChild"); // the game before: its mode,
        QTest::addColumn<int>("firstPicture"); // picture
        QTest::addColumn<bool>("finished");    // and end (else the clock runs out)
        QTest::addColumn<bool>("child");       // the mode chosen after the restart
        QTest::addColumn<QList<int>>("offered");
        // Finishing the adult game of picture level + 1 raises the level by one: level 1, picture
        // 2 gives level 2, so the child mode offers 1 to 2. Other finishes and timeouts keep the
        // level.
        QTest::newRow("level 1, adult 1 finished, then child") << 1 << false << 1 << true << true << range(1, 1);
        QTest::newRow("level 1, adult 2 finished, then child") << 1 << false << 2 << true << true << range(1, 2);
        QTest::newRow("level 1, adult 1 timed out, then child") << 1 << false << 1 << false << true << range(1, 1);
        QTest::newRow("level 3, adult 2 timed out, then child") << 3 << false << 2 << false << true << range(1, 3);
        QTest::newRow("level 5, adult 1 finished, then child") << 5 << false << 1 << true << true << range(1, 5);
        QTest::newRow("level 1, adult 1 timed out, then adult") << 1 << false << 1 << false << false << range(1, 2);
        // Level 0 with picture 1 finished reaches level 1, so the child mode then offers picture
        // 1.
        QTest::newRow("level 0, adult 1 finished, then child") << 0 << false << 1 << true << true << range(1, 1);
        QTest::newRow("level 0, adult 1 timed out, then adult") << 0 << false << 1 << false << false << range(1, 1);
        QTest::newRow("level 3, adult 4 finished, then adult") << 3 << false << 4 << true << false << range(1, 5);
        QTest::newRow("level 3, adult 4 timed out, then child") << 3 << false << 4 << false << true << range(1, 3);
        // A child game raises no level: level 2 stays, and the adult mode offers 1 to 3.
        QTest::newRow("level 2, child 1 finished, then adult") << 2 << true << 1 << true << false << range(1, 3);
        QTest::newRow("level 2, child 2 finished, then child") << 2 << true << 2 << true << true << range(1, 2);
        // Finishing picture 7 from level 6 gives level 7; the child mode then offers all 7.
        QTest::newRow("level 6, adult 7 finished, then child") << 6 << false << 7 << true << true << range(1, 7);
        QTest::newRow("level 7, child 7 finished, then adult") << 7 << true << 7 << true << false << range(1, 7);
    }

    void modeShowsExactlyItsThumbnails()
    {
        QFETCH(int, level);
        QFETCH(bool, firstChild);
        QFETCH(int, firstPicture);
        QFETCH(bool, finished);
        QFETCH(bool, child);
        QFETCH(QList<int>, offered);
        Harness harness;
        // At level 0 no file is written.
        if (level != 0)
            harness.writeProgress(QByteArray::number(level) + "\r\n");
        GameWindow &game = harness.openGame();
        // Waiting for the window to be exposed lets the clicks sent to the window's position reach
        // whatever widget lies there.
        QVERIFY(QTest::qWaitForWindowExposed(game.window()));

        // The game before: its own mode's thumbnails, exactly.
        firstChild ? game.chooseChildMode() : game.chooseAdultMode();
        // Before the first game, the thumbnails shown match that mode's rule for the starting
        // level.
        QCOMPARE(visibleThumbnails(game), range(1, firstChild ? level : std::min(level + 1, 7)));
        const std::vector<Spot> homes = layOut(game, firstChild, Integer(firstPicture));
        game.start(TestSeed);
        if (finished)
            carryEveryPieceHome(game, homes);
        else
            for (int tick = 0; tick < 200 && game.clockTimer.isEnabled(); ++tick)
                game.clockTimer.tickForTest();
        QVERIFY(game.restartButton.isEnabled());
        QTest::mouseClick(game.restartButton.widget(), Qt::LeftButton);
        // Recorded after the restart so the stray clicks below can be shown to change nothing.
        const PictureId chosenBefore = game.puzzle().chosenPicture();

        QTest::mouseClick((child ? game.childButton : game.adultButton).widget(), Qt::LeftButton);
        QCOMPARE(game.puzzle().mode(), child ? Mode::Child : Mode::Adult);
        QCOMPARE(visibleThumbnails(game), offered);
        // Each thumbnail's widget is visible exactly when it is offered, so no thumbnail left from
        // the game before stays on show.
        for (int n = 1; n <= 7; ++n)
            QCOMPARE(game.thumbnails[n].widget()->isVisible(), offered.contains(n));

        // Clicks through the window where the others would lie.
        for (int n = 1; n <= 7; ++n) {
            if (offered.contains(n))
                continue;
            QWidget *thumbnail = game.thumbnails[n].widget();
            // A hidden widget keeps its geometry, so its centre still maps to where it would lie
            // in the window.
            const QPoint at = thumbnail->mapTo(game.window(), thumbnail->rect().center());
            QTest::mouseClick(game.window()->windowHandle(), Qt::LeftButton, {}, at);
            QCOMPARE(loadedPieces(game), 0);
            QCOMPARE(game.puzzle().chosenPicture(), chosenBefore);
        }
        // The last one offered is the highest-numbered.
        const int last = offered.last();
        QWidget *thumbnail = game.thumbnails[last].widget();
        QTest::mouseClick(game.window()->windowHandle(), Qt::LeftButton, {},
                          thumbnail->mapTo(game.window(), thumbnail->rect().center()));
        QCOMPARE(loadedPieces(game), child ? 9 : 25);
        QCOMPARE(game.puzzle().chosenPicture(), PictureId(last));
        QVERIFY(harness.messages.isEmpty());
    }

    // A level outside 0 ... 7 in re.ken is no level at all: the window says
    // it cannot read the file (its own line, the file, why), starts at level
    // 0 and leaves the file alone; a game played then replaces it.
    void levelOutsideTheRangeIsUnreadable_data()
    {
        QTest::addColumn<QByteArray>("progress");
        QTest::newRow("8") << QByteArray("8\r\n");
        QTest::newRow("-1") << QByteArray("-1\r\n");
        QTest::newRow("9") << QByteArray("9\r\n");
        QTest::newRow("-3") << QByteArray("-3\r\n");
    }

    void levelOutsideTheRangeIsUnreadable()
    {
        QFETCH(QByteArray, progress);
        Harness harness;
        harness.writeProgress(progress);
        GameWindow &game = harness.openGame();

        // Exactly one message of three lines: the header, the progress file's path with native
        // separators, and a reason that is not blank.
        QCOMPARE(harness.messages.size(), 1);
        const QStringList lines = harness.messages[0].split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], QStringLiteral("読込エラーです。"));
        QCOMPARE(lines[1], QDir::toNativeSeparators(harness.progressFile()));
        QVERIFY2(!lines[2].trimmed().isEmpty(), qPrintable(harness.messages[0]));
        QCOMPARE(game.puzzle().level(), Integer(0));
        QVERIFY(!game.childButton.isEnabled());
        QVERIFY(game.adultButton.isEnabled());
        // Loading leaves the unreadable file exactly as it was.
        QCOMPARE(harness.readProgress(), progress);

        QTest::mouseClick(game.adultButton.widget(), Qt::LeftButton);
        QCOMPARE(visibleThumbnails(game), range(1, 1));
        QTest::mouseClick(game.thumbnails[1].widget(), Qt::LeftButton);
        QCOMPARE(loadedPieces(game), 25);
        // Choosing a picture does not write the file either.
        QCOMPARE(harness.readProgress(), progress);
        const std::vector<Spot> homes = homesOf(game, false);
        QTest::mouseClick(game.startButton.widget(), Qt::LeftButton);
        // One tick before the pieces go home, so the clock has moved by the time the result is
        // shown.
        game.clockTimer.tickForTest();
        carryEveryPieceHome(game, homes);

        QCOMPARE(game.resultLabel.text(), QStringLiteral("クリア！109秒"));
        QCOMPARE(game.clockLabel.text(), QStringLiteral("レベルUP"));
        QCOMPARE(game.puzzle().level(), Integer(1));
        // A level-up writes the new level followed by CRLF, replacing the bad value.
        QCOMPARE(harness.readProgress(), QByteArray("1\r\n"));
        // Still only the message from the load.
        QCOMPARE(harness.messages.size(), 1);

        // Read back at the restart, with no message now.
        QTest::mouseClick(game.restartButton.widget(), Qt::LeftButton);
        // The restart reads level 1 back, and it is readable, so no second message appears.
        QCOMPARE(game.puzzle().level(), Integer(1));
        QVERIFY(game.childButton.isEnabled());
        QCOMPARE(harness.messages.size(), 1);
    }

    void endLeavesFromAnyStateSavingNothing_data()
    {
        QTest::addColumn<int>("state");
        // Each state number includes the steps of all the lower ones: a mode, then picture 2, then
        // Start.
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
            game.start(TestSeed);
        // The quit button ends the program from any of these states.
        QTest::mouseClick(game.quitButton.widget(), Qt::LeftButton);
        QVERIFY(!game.isLoaded());
        QVERIFY(!game.window()->isVisible());
        QTRY_COMPARE(harness.ends, 1);
        // Even mid-game, leaving writes nothing: the file still holds level 1.
        QCOMPARE(harness.readProgress(), QByteArray("1\r\n"));
        QVERIFY(harness.messages.isEmpty());
    }
};

QTEST_MAIN(TestModeChoice)
#include "tst_modechoice.moc"
