// The last piece home: the result line, the clock stopping, and in the
// adult mode the level-up that is saved in re.ken at once.
#include "support/Harness.h"
#include "support/Pieces.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QWindow>
#include <QtTest>

#include <cmath>
#include <vector>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

using namespace platform;

namespace {

// A time long past, so that any writing of the file shows.
const QDateTime LongAgo(QDate(2001, 2, 3), QTime(4, 5, 6));

void ageProgressFile(const Harness &h)
{
    QFile file(h.progressFile());
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(LongAgo, QFileDevice::FileModificationTime));
}

QDateTime progressFileTime(const Harness &h)
{
    return QFileInfo(h.progressFile()).fileTime(QFileDevice::FileModificationTime);
}

// The game opened, its Start button throwing the pieces as the tests' own
// Starts do.
GameWindow &openSeeded(Harness &h)
{
    GameWindow &g = h.openGame();
    g.seedForStart = [] { return TestSeed; };
    return g;
}

// Pick the piece up, carry it exactly onto its cell, let go.
void dropAtHome(GameWindow &g, int i, const Spot &home)
{
    carryPieceTo(g, i, home);
}

// Tick until the clock shows `shown`; false if it never does.
bool tickUntilShown(GameWindow &g, const QString &shown)
{
    for (int tick = 0; tick <= 10001 && g.clockLabel.text() != shown; ++tick)
        g.clockTimer.tickForTest();
    return g.clockLabel.text() == shown;
}

// The grabbed point is under the pointer (pixels of the pieces' window),
// to the rounding of the piece's pixel position.
bool underPointer(const PictureBox &box, QPoint grab, QPoint pointer)
{
    return std::fabs(box.left() + grab.x() * 15.f - pointer.x() * 15.f) <= 7.5f
           && std::fabs(box.top() + grab.y() * 15.f - pointer.y() * 15.f) <= 7.5f;
}

// With the real mouse: press on the piece, run the pointer off past the
// piece's edge, then bring it to where the piece covers its cell, and
// release.
void carryHomeByMouse(PictureBox &box, const Spot &home, QPoint grab)
{
    QWidget *w = box.widget();
    QTest::mousePress(w, Qt::LeftButton, {}, grab);

    const QPoint ahead = w->pos() + grab + QPoint(w->width() + 40, -(w->height() + 25));
    const QPoint aheadLocal = ahead - w->pos();
    QVERIFY(!w->rect().contains(aheadLocal));
    moveHeld(w, aheadLocal);
    QVERIFY(underPointer(box, grab, ahead));

    const QPoint target(int(std::lround(home.x / 15.0)) + grab.x(), int(std::lround(home.y / 15.0)) + grab.y());
    moveHeld(w, target - w->pos());
    QVERIFY(underPointer(box, grab, target));
    QTest::mouseRelease(w, Qt::LeftButton, {}, target - w->pos());
}

#ifdef Q_OS_UNIX
// While it lives no file may grow, not even for root: a write fails (with
// EFBIG instead of the signal) but creating and renaming still work.
class NoFileGrowth {
public:
    NoFileGrowth()
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit none = m_saved;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~NoFileGrowth()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }
    NoFileGrowth(const NoFileGrowth &) = delete;
    NoFileGrowth &operator=(const NoFileGrowth &) = delete;

private:
    rlimit m_saved{};
    void (*m_handler)(int) = nullptr;
};
#endif

} // namespace

class TestCompletion : public QObject {
    Q_OBJECT

private slots:
    // Finishing a started puzzle. The adult line quotes the counter, which
    // between ticks is one past what the clock shows; the child line
    // quotes the clock as shown. A level-up comes only for the newest
    // picture of the adult mode, never past 7, and is written at once.
    void result_data()
    {
        QTest::addColumn<bool>("child");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("picture");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("levelAfter");
        QTest::addColumn<QByteArray>("saved"); // empty: the file is not written
        QTest::addColumn<QString>("clockAfter");
        const QString up = QStringLiteral("レベルUP");
        QTest::newRow("adult level 0, picture 1, at 57")
            << false << 0 << 1 << "57" << QStringLiteral("クリア！56秒") << 1 << QByteArray("1\r\n") << up;
        QTest::newRow("adult, last second")
            << false << 0 << 1 << "1" << QStringLiteral("クリア！0秒") << 1 << QByteArray("1\r\n") << up;
        QTest::newRow("adult, first second")
            << false << 0 << 1 << "110" << QStringLiteral("クリア！109秒") << 1 << QByteArray("1\r\n") << up;
        QTest::newRow("adult level 4, picture 5")
            << false << 4 << 5 << "61" << QStringLiteral("クリア！60秒") << 5 << QByteArray("5\r\n") << up;
        QTest::newRow("adult level 6, picture 7")
            << false << 6 << 7 << "33" << QStringLiteral("クリア！32秒") << 7 << QByteArray("7\r\n") << up;
        QTest::newRow("adult level 3, older picture 2")
            << false << 3 << 2 << "44" << QStringLiteral("クリア！43秒") << 3 << QByteArray() << "44";
        QTest::newRow("adult level 7, counting up")
            << false << 7 << 3 << "120" << QStringLiteral("クリア！121秒") << 7 << QByteArray() << "120";
        QTest::newRow("adult level 7, picture 7")
            << false << 7 << 7 << "9" << QStringLiteral("クリア！10秒") << 7 << QByteArray() << "9";
        QTest::newRow("child level 1")
            << true << 1 << 1 << "42" << QStringLiteral("できた！42秒") << 1 << QByteArray() << "42";
        QTest::newRow("child level 3, newest it offers")
            << true << 3 << 3 << "0" << QStringLiteral("できた！0秒") << 3 << QByteArray() << "0";
    }
    void result()
    {
        QFETCH(bool, child);
        QFETCH(int, level);
        QFETCH(int, picture);
        QFETCH(QString, shown);
        QFETCH(QString, result);
        QFETCH(int, levelAfter);
        QFETCH(QByteArray, saved);
        QFETCH(QString, clockAfter);
        Harness h;
        const QByteArray stored = QByteArray::number(level) + "\r\n";
        if (level != 0) {
            h.writeProgress(stored);
            ageProgressFile(h);
        }
        GameWindow &g = openSeeded(h);
        const Puzzle &p = g.puzzle();
        QCOMPARE(int(p.level()), level);
        if (child)
            g.chooseChildMode();
        else
            g.chooseAdultMode();
        QVERIFY(g.thumbnails[Integer(picture)].isVisible());
        g.choosePicture(Integer(picture));
        const std::vector<Spot> homes = homesOf(g, child);
        g.start(TestSeed);
        QVERIFY(tickUntilShown(g, shown));

        const int n = piecesOf(child);
        for (int i = n; i >= 2; --i) {
            dropAtHome(g, i, homes[i]);
            QCOMPARE(p.piecesHome(), n - i + 1);
            QCOMPARE(g.resultLabel.text(), QString());
            QCOMPARE(g.clockTimer.isEnabled(), true);
            QCOMPARE(g.restartButton.isEnabled(), child); // a child may go back to the pictures
        }
        QCOMPARE(int(p.level()), level);
        dropAtHome(g, 1, homes[1]);

        QCOMPARE(p.piecesHome(), n);
        QCOMPARE(g.resultLabel.text(), result);
        QCOMPARE(g.clockLabel.text(), clockAfter);
        QCOMPARE(int(p.level()), levelAfter);
        QCOMPARE(g.clockTimer.isEnabled(), false);
        QCOMPARE(g.restartButton.isEnabled(), true);
        QCOMPARE(g.startButton.isEnabled(), false);
        QCOMPARE(g.adultButton.isEnabled(), false);
        QCOMPARE(g.childButton.isEnabled(), false);
        QCOMPARE(h.messages, QStringList());
        if (saved.isEmpty()) {
            QCOMPARE(QFileInfo::exists(h.progressFile()), level != 0);
            if (level != 0) {
                QCOMPARE(h.readProgress(), stored);
                QCOMPARE(progressFileTime(h), LongAgo);
            }
        } else {
            QCOMPARE(h.readProgress(), saved);
        }

        // The clock is off: the display stays.
        g.clockTimer.tickForTest();
        QCOMPARE(g.clockLabel.text(), clockAfter);
    }

    // The last piece home starts the celebration beside the board; the
    // clock ending the game starts none. While it plays, "はじめから" takes
    // a click through the window at once, stops it and clears the game,
    // and the next game can be chosen straight away.
    void celebration_data()
    {
        QTest::addColumn<bool>("child");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("picture");
        QTest::addColumn<bool>("timeOut"); // the clock ends the game instead
        QTest::newRow("adult, level-up") << false << 0 << 1 << false;
        QTest::newRow("adult, older picture") << false << 3 << 2 << false;
        QTest::newRow("adult, level 7 counting up") << false << 7 << 7 << false;
        QTest::newRow("child") << true << 2 << 2 << false;
        QTest::newRow("adult, time-out") << false << 0 << 1 << true;
    }
    void celebration()
    {
        QFETCH(bool, child);
        QFETCH(int, level);
        QFETCH(int, picture);
        QFETCH(bool, timeOut);
        Harness h;
        if (level != 0)
            h.writeProgress(QByteArray::number(level) + "\r\n");
        GameWindow &g = openSeeded(h);
        const Puzzle &p = g.puzzle();
        QVERIFY(QTest::qWaitForWindowExposed(g.window()));
        const std::vector<Spot> homes = layOut(g, child, Integer(picture));
        QCOMPARE(g.celebration.isPlaying(), false);
        g.start(TestSeed);
        g.clockTimer.tickForTest();
        const int n = piecesOf(child);
        for (int i = 1; i < n; ++i)
            carryPieceTo(g, i, homes[i]);
        QCOMPARE(g.celebration.isPlaying(), false);
        QVERIFY(!g.celebration.widget()->isVisible());

        if (timeOut) {
            QVERIFY(tickUntilShown(g, QStringLiteral("0")));
            QCOMPARE(g.restartButton.isEnabled(), true);
            QCOMPARE(g.celebration.isPlaying(), false);
        } else {
            carryPieceTo(g, n, homes[n]);
            QCOMPARE(p.piecesHome(), n);
            QCOMPARE(g.celebration.isPlaying(), true);
            QVERIFY(g.celebration.widget()->isVisible());
            QVERIFY(!g.resultLabel.text().isEmpty());
        }

        QWindow *window = g.window()->windowHandle();
        QWidget *restart = g.restartButton.widget();
        QTest::mouseClick(window, Qt::LeftButton, {}, restart->mapTo(g.window(), restart->rect().center()));
        QCOMPARE(g.celebration.isPlaying(), false);
        QVERIFY(!g.celebration.widget()->isVisible());
        QCOMPARE(g.pieces.count(), std::size_t(1));
        QCOMPARE(g.resultLabel.text(), QString());
        QCOMPARE(g.clockLabel.text(), QString());
        QVERIFY(g.adultButton.widget()->isEnabled());
        QVERIFY(!restart->isEnabled());

        QTest::mouseClick(g.adultButton.widget(), Qt::LeftButton);
        QVERIFY(g.thumbnails[1].widget()->isVisible());
        QTest::mouseClick(g.thumbnails[1].widget(), Qt::LeftButton);
        QCOMPARE(g.pieces.count(), std::size_t(26));
        QCOMPARE(g.celebration.isPlaying(), false);
        QCOMPARE(h.messages, QStringList());
    }

    // After the end every piece is fixed; a click on one runs the end
    // steps again, which change nothing, never raise the level twice and
    // do not start the celebration again.
    void clickAfterCompletion_data()
    {
        QTest::addColumn<bool>("child");
        QTest::newRow("adult") << false;
        QTest::newRow("child") << true;
    }
    void clickAfterCompletion()
    {
        QFETCH(bool, child);
        Harness h;
        if (child)
            h.writeProgress("1\r\n");
        GameWindow &g = openSeeded(h);
        const Puzzle &p = g.puzzle();
        const std::vector<Spot> homes = layOut(g, child, 1);
        g.start(TestSeed);
        QVERIFY(tickUntilShown(g, QStringLiteral("8")));
        for (int i = 1; i <= piecesOf(child); ++i)
            dropAtHome(g, i, homes[i]);
        const QString clockShown = g.clockLabel.text();
        const QString resultShown = g.resultLabel.text();
        QCOMPARE(clockShown, child ? QStringLiteral("8") : QStringLiteral("レベルUP"));
        QCOMPARE(resultShown, child ? QStringLiteral("できた！8秒") : QStringLiteral("クリア！7秒"));
        QCOMPARE(h.readProgress(), QByteArray("1\r\n"));
        ageProgressFile(h);
        // The celebration belongs to the last piece going home, not to the
        // end steps run again.
        QCOMPARE(g.celebration.isPlaying(), true);
        g.celebration.stop();

        for (int i = 1; i <= piecesOf(child); ++i) {
            clickPiece(g, i);
            dropAtHome(g, i, Spot{homes[i].x + 3000, homes[i].y + 600});
        }
        QWidget *w = g.pieces[3].widget();
        QTest::mousePress(w, Qt::LeftButton, {}, QPoint(4, 4));
        moveHeld(w, QPoint(120, 90));
        QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(120, 90));
        g.clockTimer.tickForTest();

        for (int i = 1; i <= piecesOf(child); ++i) {
            QCOMPARE(g.pieces[Integer(i)].left(), homes[i].x);
            QCOMPARE(g.pieces[Integer(i)].top(), homes[i].y);
            QCOMPARE(p.piece(i).fixed, true);
        }
        QCOMPARE(p.piecesHome(), piecesOf(child));
        QCOMPARE(int(p.level()), 1);
        QCOMPARE(h.readProgress(), QByteArray("1\r\n"));
        QCOMPARE(progressFileTime(h), LongAgo);
        QCOMPARE(h.messages, QStringList());
        QCOMPARE(g.clockLabel.text(), clockShown);
        QCOMPARE(g.resultLabel.text(), resultShown);
        QCOMPARE(g.restartButton.isEnabled(), true);
        QCOMPARE(g.clockTimer.isEnabled(), false);
        QCOMPARE(g.celebration.isPlaying(), false);
    }

    // Every piece clicked before Start, as a child taps the laid-out board:
    // nothing is finished, nothing saved, the clock shows what it showed.
    // Start then throws the pieces and the game is played as any other:
    // carried home after one tick, the puzzle ends with the result that
    // tick gives and the level-up test applies.
    void clicksBeforeStartFinishNothing_data()
    {
        QTest::addColumn<bool>("child");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("picture");
        QTest::addColumn<QString>("before"); // the game played before this one
        QTest::addColumn<QString>("clockBefore"); // what the clock shows before Start
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("levelAfter");
        QTest::addColumn<QString>("clockAfter");
        const QString up = QStringLiteral("レベルUP");
        const QString unset = QStringLiteral("残り時間");
        QTest::newRow("adult, first game")
            << false << 0 << 1 << "" << unset << QStringLiteral("クリア！109秒") << 1 << up;
        QTest::newRow("adult, after a time-out")
            << false << 0 << 1 << "time-out" << "" << QStringLiteral("クリア！109秒") << 1 << up;
        QTest::newRow("adult, older picture")
            << false << 2 << 1 << "" << unset << QStringLiteral("クリア！89秒") << 2 << QStringLiteral("90");
        QTest::newRow("child, first game")
            << true << 1 << 1 << "" << unset << QStringLiteral("できた！0秒") << 1 << QStringLiteral("0");
        QTest::newRow("child, after a finished game")
            << true << 1 << 1 << "finished" << "" << QStringLiteral("できた！0秒") << 1 << QStringLiteral("0");
    }
    void clicksBeforeStartFinishNothing()
    {
        QFETCH(bool, child);
        QFETCH(int, level);
        QFETCH(int, picture);
        QFETCH(QString, before);
        QFETCH(QString, clockBefore);
        QFETCH(QString, result);
        QFETCH(int, levelAfter);
        QFETCH(QString, clockAfter);
        Harness h;
        const QByteArray stored = QByteArray::number(level) + "\r\n";
        if (level != 0)
            h.writeProgress(stored);
        GameWindow &g = openSeeded(h);
        const Puzzle &p = g.puzzle();
        if (!before.isEmpty()) {
            const std::vector<Spot> homes = layOut(g, child, Integer(picture));
            g.start(TestSeed);
            if (before == QStringLiteral("time-out")) {
                QVERIFY(tickUntilShown(g, QStringLiteral("0")));
                QCOMPARE(int(p.nextClockValue()), -1);
            } else {
                QVERIFY(tickUntilShown(g, QStringLiteral("3")));
                carryEveryPieceHome(g, homes);
            }
            QCOMPARE(g.restartButton.isEnabled(), true);
            g.restart();
        }
        if (level != 0)
            ageProgressFile(h);

        const std::vector<Spot> homes = layOut(g, child, Integer(picture));
        QCOMPARE(g.startButton.isEnabled(), true);
        for (int i = 1; i <= piecesOf(child); ++i)
            QTest::mouseClick(g.pieces[Integer(i)].widget(), Qt::LeftButton);

        QCOMPARE(p.piecesHome(), 0);
        for (int i = 1; i <= piecesOf(child); ++i)
            QCOMPARE(p.piece(i).fixed, false);
        QCOMPARE(g.resultLabel.text(), QString());
        QCOMPARE(g.clockLabel.text(), clockBefore);
        QCOMPARE(int(p.level()), level);
        QCOMPARE(QFileInfo::exists(h.progressFile()), level != 0);
        if (level != 0)
            QCOMPARE(progressFileTime(h), LongAgo);
        QCOMPARE(g.startButton.isEnabled(), true);
        QCOMPARE(g.restartButton.isEnabled(), false);
        QCOMPARE(g.clockTimer.isEnabled(), false);
        QCOMPARE(g.celebration.isPlaying(), false);

        QTest::mouseClick(g.startButton.widget(), Qt::LeftButton);
        QCOMPARE(g.clockTimer.isEnabled(), true);
        g.clockTimer.tickForTest();
        carryEveryPieceHome(g, homes);

        QCOMPARE(p.piecesHome(), piecesOf(child));
        QCOMPARE(g.resultLabel.text(), result);
        QCOMPARE(g.clockLabel.text(), clockAfter);
        QCOMPARE(int(p.level()), levelAfter);
        QCOMPARE(h.readProgress(), levelAfter != 0 ? QByteArray::number(levelAfter) + "\r\n" : QByteArray());
        QCOMPARE(g.startButton.isEnabled(), false);
        QCOMPARE(g.restartButton.isEnabled(), true);
        QCOMPARE(g.clockTimer.isEnabled(), false);
        QCOMPARE(h.messages, QStringList());
    }

    // Start pressed after every piece was clicked: the clicks raised
    // nothing, so the clock starts at level 0's 110; every piece is thrown
    // free, and a click on a thrown piece ends nothing.
    void startAfterClickingEveryPiece()
    {
        Harness h;
        GameWindow &g = openSeeded(h);
        const Puzzle &p = g.puzzle();
        const std::vector<Spot> homes = layOut(g, false, 1);
        for (int i = 1; i <= 25; ++i)
            clickPiece(g, i);
        QCOMPARE(int(p.level()), 0);

        QTest::mouseClick(g.startButton.widget(), Qt::LeftButton);
        QCOMPARE(g.clockTimer.isEnabled(), true);
        int moved = 0;
        for (int i = 1; i <= 25; ++i) {
            QCOMPARE(p.piece(i).fixed, false);
            moved += g.pieces[Integer(i)].left() != homes[i].x || g.pieces[Integer(i)].top() != homes[i].y;
        }
        QVERIFY(moved > 20);
        for (int tick = 0; tick < 3; ++tick)
            g.clockTimer.tickForTest();
        QCOMPARE(g.clockLabel.text(), QStringLiteral("108"));

        const Spot thrown{g.pieces[17].left(), g.pieces[17].top()};
        QTest::mouseClick(g.pieces[17].widget(), Qt::LeftButton);
        // The test's seed throws it well away from its cell: the click cannot snap it.
        QVERIFY(std::fabs(thrown.x - homes[17].x) >= 100 || std::fabs(thrown.y - homes[17].y) >= 100);
        QCOMPARE(p.piece(17).fixed, false);
        QCOMPARE(g.clockTimer.isEnabled(), true);
        QCOMPARE(g.resultLabel.text(), QString());
        QCOMPARE(g.restartButton.isEnabled(), false);
        QCOMPARE(int(p.level()), 0);
        QVERIFY(!QFileInfo::exists(h.progressFile()));
        QCOMPARE(h.messages, QStringList());
    }

    // The level-up cannot be saved: the message comes (its own line, then
    // the file, then why), the game still shows the level-up and the
    // result, and the restart that reloads the file keeps the level earned.
    // The file is replaced in one step, so a write that fails leaves the
    // old content as it was.
    void failedSave_data()
    {
        QTest::addColumn<bool>("folderInTheWay"); // else: no file may grow
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("result");
        QTest::newRow("a folder named re.ken") << true << 0 << QStringLiteral("クリア！89秒");
        QTest::newRow("writing fails, old file kept") << false << 3 << QStringLiteral("クリア！49秒");
    }
    void failedSave()
    {
        QFETCH(bool, folderInTheWay);
        QFETCH(int, level);
        QFETCH(QString, result);
        Harness h;
        const QByteArray stored = QByteArray::number(level) + "\r\n";
        if (folderInTheWay)
            QVERIFY(QDir(h.folder()).mkdir(QStringLiteral("re.ken")));
        else
            h.writeProgress(stored);
        GameWindow &g = openSeeded(h);
        const Puzzle &p = g.puzzle();
        // A folder in the file's place is unreadable: told at every read.
        const int reads = folderInTheWay ? 1 : 0;
        QCOMPARE(h.messages.size(), reads);
        QCOMPARE(int(p.level()), level);
        const std::vector<Spot> homes = layOut(g, false, Integer(level + 1));
        g.start(TestSeed);
        QVERIFY(tickUntilShown(g, folderInTheWay ? QStringLiteral("90") : QStringLiteral("50")));
        for (int i = 1; i <= 24; ++i)
            dropAtHome(g, i, homes[i]);
        if (folderInTheWay) {
            dropAtHome(g, 25, homes[25]);
        } else {
#ifdef Q_OS_UNIX
            NoFileGrowth limit;
            dropAtHome(g, 25, homes[25]);
#else
            QSKIP("needs a file size limit");
#endif
        }

        QCOMPARE(h.messages.size(), reads + 1);
        const QStringList lines = h.messages.last().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], QStringLiteral("書込エラーです。"));
        QCOMPARE(lines[1], QDir::toNativeSeparators(h.progressFile()));
        QVERIFY2(!lines[2].trimmed().isEmpty(), qPrintable(h.messages.last()));
        QCOMPARE(h.ends, 0);
        QCOMPARE(int(p.level()), level + 1);
        QCOMPARE(g.clockLabel.text(), QStringLiteral("レベルUP"));
        QCOMPARE(g.resultLabel.text(), result);
        QCOMPARE(g.restartButton.isEnabled(), true);
        QCOMPARE(g.clockTimer.isEnabled(), false);
        if (folderInTheWay)
            QVERIFY(QFileInfo(h.progressFile()).isDir());
        else
            QCOMPARE(h.readProgress(), stored);
        // Nothing half written is left beside it.
        QCOMPARE(QDir(h.folder()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("re.ken")),
                 folderInTheWay ? QStringList() : QStringList{QStringLiteral("re.ken")});

        g.restart();
        QCOMPARE(int(p.level()), level + 1);
        QCOMPARE(g.childButton.isEnabled(), true);
        QCOMPARE(g.adultButton.isEnabled(), true);
        QCOMPARE(h.messages.size(), 2 * reads + 1);
        for (const QString &message : h.messages)
            QVERIFY(message.startsWith(QStringLiteral("書込エラーです。")) || message.startsWith(QStringLiteral("読込エラーです。")));
    }

    // A whole adult game with nothing but the mouse: buttons, thumbnail
    // and every piece carried home with the pointer running ahead of it.
    void adultGameByMouse()
    {
        Harness h;
        GameWindow &g = openSeeded(h);
        const Puzzle &p = g.puzzle();
        QVERIFY(!g.childButton.widget()->isEnabled());
        QTest::mouseClick(g.adultButton.widget(), Qt::LeftButton);
        QVERIFY(g.thumbnails[1].widget()->isVisible());
        QTest::mouseClick(g.thumbnails[1].widget(), Qt::LeftButton);
        QCOMPARE(g.pieces.count(), std::size_t(26));
        const std::vector<Spot> homes = homesOf(g, false);
        QTest::mouseClick(g.startButton.widget(), Qt::LeftButton);
        QCOMPARE(g.clockTimer.isEnabled(), true);
        for (int tick = 0; tick < 4; ++tick)
            g.clockTimer.tickForTest();
        QCOMPARE(g.clockLabel.text(), QStringLiteral("107"));

        // An order that is neither forwards nor backwards.
        for (int k = 0; k < 25; ++k) {
            const auto i = Integer((k * 7) % 25 + 1);
            PictureBox &box = g.pieces[i];
            carryHomeByMouse(box, homes[i], QPoint(8 + k, 30 - k));
            QCOMPARE(p.piece(i).fixed, true);
            QCOMPARE(box.left(), homes[i].x);
            QCOMPARE(box.top(), homes[i].y);
            QCOMPARE(p.piecesHome(), k + 1);
            QCOMPARE(p.carried(), 0);
            if (k < 24)
                QCOMPARE(g.resultLabel.text(), QString());
        }

        QCOMPARE(g.resultLabel.text(), QStringLiteral("クリア！106秒"));
        QCOMPARE(g.clockLabel.text(), QStringLiteral("レベルUP"));
        QCOMPARE(h.readProgress(), QByteArray("1\r\n"));
        QCOMPARE(h.messages, QStringList());
        QVERIFY(g.restartButton.widget()->isEnabled());

        QTest::mouseClick(g.restartButton.widget(), Qt::LeftButton);
        QVERIFY(g.childButton.widget()->isEnabled());
        QVERIFY(g.adultButton.widget()->isEnabled());
        QVERIFY(!g.restartButton.widget()->isEnabled());
        QCOMPARE(g.clockLabel.text(), QString());
        QCOMPARE(g.resultLabel.text(), QString());
        QCOMPARE(g.pieces.count(), std::size_t(1));
    }

    // A whole child game with nothing but the mouse.
    void childGameByMouse()
    {
        Harness h;
        h.writeProgress("1\r\n");
        GameWindow &g = openSeeded(h);
        const Puzzle &p = g.puzzle();
        QVERIFY(g.childButton.widget()->isEnabled());
        QTest::mouseClick(g.childButton.widget(), Qt::LeftButton);
        QVERIFY(!g.adultButton.widget()->isEnabled());
        QVERIFY(g.thumbnails[1].widget()->isVisible());
        QTest::mouseClick(g.thumbnails[1].widget(), Qt::LeftButton);
        QCOMPARE(g.pieces.count(), std::size_t(10));
        const std::vector<Spot> homes = homesOf(g, true);
        QTest::mouseClick(g.startButton.widget(), Qt::LeftButton);
        QVERIFY(tickUntilShown(g, QStringLiteral("42")));

        const Integer order[] = {5, 9, 1, 3, 7, 2, 8, 4, 6};
        int placed = 0;
        for (Integer i : order) {
            PictureBox &box = g.pieces[i];
            carryHomeByMouse(box, homes[i], QPoint(20, 15));
            QCOMPARE(p.piece(i).fixed, true);
            QCOMPARE(box.left(), homes[i].x);
            QCOMPARE(box.top(), homes[i].y);
            QCOMPARE(p.piecesHome(), ++placed);
        }

        QCOMPARE(g.resultLabel.text(), QStringLiteral("できた！42秒"));
        QCOMPARE(g.clockLabel.text(), QStringLiteral("42"));
        QCOMPARE(int(p.level()), 1);
        QCOMPARE(h.readProgress(), QByteArray("1\r\n"));
        QCOMPARE(g.clockTimer.isEnabled(), false);
        QCOMPARE(h.messages, QStringList());

        QTest::mouseClick(g.restartButton.widget(), Qt::LeftButton);
        QVERIFY(g.childButton.widget()->isEnabled());
        QVERIFY(g.adultButton.widget()->isEnabled());
        QCOMPARE(g.pieces.count(), std::size_t(1));
    }
};

QTEST_MAIN(TestCompletion)
#include "tst_completion.moc"
