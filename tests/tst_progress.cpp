// The progress file "re.ken": what each content gives when it is read, what
// the game window makes of it when it opens and restarts, what a save
// writes, that a save never lowers the level a file holds, and that a
// failed save costs neither the old progress nor the level just earned.
#include "support/Harness.h"
#include "support/LevelReads.h"
#include "support/ProblemMessages.h"
#include "support/Pieces.h"
#include "support/Unprivileged.h"

#include "game/Rules.h"
#include "progress/LevelText.h"
#include "progress/ProgressFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Outcome = progress::LevelRead::Outcome;

// The levels the game plays: what it reads and writes through.
constexpr progress::LevelRange Levels{rules::lowestLevel, rules::highestLevel};

// The window's messages: each the read message about the progress file.
#define VERIFY_READ_MESSAGES(h, count)                                                                       \
    do {                                                                                                     \
        QCOMPARE((h).messages.size(), (count));                                                              \
        for (const QString &message : (h).messages)                                                          \
            VERIFY_PROBLEM(message, ReadError, (h).progressFile());                                          \
    } while (false)

// The save messages among the window's messages. A folder in the file's
// place is also told as unreadable at every read: wrongMessages says what
// is wrong with any message that is neither.
QStringList saveMessages(const Harness &h)
{
    QStringList saves;
    for (const QString &message : h.messages)
        if (message.startsWith(WriteError))
            saves << message;
    return saves;
}

QString wrongMessages(const Harness &h)
{
    for (const QString &message : h.messages)
        if (!message.startsWith(WriteError))
            if (const QString wrong = problemMismatch(message, ReadError, h.progressFile()); !wrong.isEmpty())
                return wrong;
    return {};
}

// Contents that hold no level: whoever reads them gets no number, or a
// number no game writes (a level outside 0 ... 7 would offer no picture).
QList<QPair<const char *, QByteArray>> unreadableContents()
{
    return {
        {"empty file", QByteArray()},
        {"line end only", QByteArray("\r\n")},
        {"abc", QByteArray("abc")},
        {"40000", QByteArray("40000")},
        {"32768", QByteArray("32768\r\n")},
        {"binary junk", QByteArray::fromHex("00ff1389504e471a0007")},
        {"a long line of junk", QByteArray(10000, 'z')},
        {"8", QByteArray("8\r\n")},
        {"9", QByteArray("9\r\n")},
        {"-1", QByteArray("-1\r\n")},
        {"-3", QByteArray("-3\r\n")},
        {"7.5 rounds to 8", QByteArray("7.5")},
        {"largest", QByteArray("32767\r\n")},
        {"smallest", QByteArray("-32768\r\n")},
    };
}

// Ways to make every save fail while the progress file can still be read.
enum class Blocker {
    FolderInTheWay, // a folder named re.ken: no file can take its place
    NoFileGrowth,   // no file may grow (even for root): the new text cannot be written
};

// While it lives, saves fail the way asked for; unblock() ends that early.
class SaveBlocker {
public:
    SaveBlocker(Blocker way, const QString &file)
        : m_way(way)
        , m_file(file)
    {
        if (m_way == Blocker::FolderInTheWay) {
            QDir().mkpath(m_file);
            QFile inside(m_file + QStringLiteral("/inside"));
            m_blocked = inside.open(QIODevice::WriteOnly) && inside.write("x") == 1;
        } else {
            getrlimit(RLIMIT_FSIZE, &m_saved);
            m_handler = std::signal(SIGXFSZ, SIG_IGN);
            rlimit none = m_saved;
            none.rlim_cur = 0;
            m_blocked = setrlimit(RLIMIT_FSIZE, &none) == 0;
        }
    }
    ~SaveBlocker() { unblock(); }
    SaveBlocker(const SaveBlocker &) = delete;
    SaveBlocker &operator=(const SaveBlocker &) = delete;

    bool blocked() const { return m_blocked; }
    void unblock()
    {
        if (!m_blocked)
            return;
        m_blocked = false;
        if (m_way == Blocker::FolderInTheWay) {
            QDir(m_file).removeRecursively();
        } else {
            setrlimit(RLIMIT_FSIZE, &m_saved);
            std::signal(SIGXFSZ, m_handler);
        }
    }

private:
    Blocker m_way;
    QString m_file;
    bool m_blocked = false;
    rlimit m_saved{};
    void (*m_handler)(int) = nullptr;
};

// What the file under the progress file's name is now, for comparing.
QByteArray stateOf(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return QByteArrayLiteral("(folder)");
    if (!info.exists())
        return QByteArrayLiteral("(none)");
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArrayLiteral("(unreadable)");
}

// The thumbnails the player may click, by number.
QList<int> offered(GameWindow &g)
{
    QList<int> shown;
    for (int n = 1; n <= 7; ++n)
        if (g.thumbnails[platform::Integer(n)].isVisible())
            shown << n;
    return shown;
}

// An adult game of picture 1 that raises no level, played to its end:
// finished once picture 1 is cleared, else ended by the clock.
void playWithoutLevelUp(GameWindow &g)
{
    const platform::Integer level = g.puzzle().level();
    layOut(g, false, 1);
    g.start(TestSeed);
    if (level >= 1)
        finishPuzzle(g);
    for (int tick = 0; tick < 200 && g.clockTimer.isEnabled(); ++tick)
        g.clockTimer.tickForTest();
    QVERIFY(g.restartButton.isEnabled());
    QCOMPARE(g.puzzle().level(), level);
}

ino_t inodeOf(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                  QDir::Name);
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

} // namespace

Q_DECLARE_METATYPE(progress::LevelRead::Outcome)
Q_DECLARE_METATYPE(Blocker)

namespace {
// How the game after a failed save ends: the save is tried again then.
enum class Ending {
    NextGameFinished, // the next game's last piece snaps
    NextGameTimedOut, // the next game's clock runs out
    QuitButton,       // "おわり"
    CloseBox,         // the window's close box
    QuitStillBlocked, // "おわり" while saves still fail: the message again
};
} // namespace
Q_DECLARE_METATYPE(Ending)

class TestProgress : public QObject {
    Q_OBJECT

private slots:
    // What re.ken gives when it is read. `level` is the level the game
    // window has once it is open: the one read, or 0 when none is.
    void load_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("level");
        QTest::addColumn<Outcome>("outcome");

        QTest::newRow("no file") << false << QByteArray() << 0 << Outcome::NoFile;
        // Every level a game writes: 0 ... 7.
        for (int n = 0; n <= 7; ++n)
            QTest::addRow("%d", n) << true << QByteArray::number(n) + "\r\n" << n << Outcome::Read;
        QTest::newRow("no line end") << true << QByteArray("6") << 6 << Outcome::Read;
        QTest::newRow("blanks") << true << QByteArray("  4 \r\n") << 4 << Outcome::Read;
        QTest::newRow("two items") << true << QByteArray("3,5\r\n") << 3 << Outcome::Read;
        QTest::newRow("3.7") << true << QByteArray("3.7") << 4 << Outcome::Read;
        QTest::newRow("2.5") << true << QByteArray("2.5") << 2 << Outcome::Read;
        QTest::newRow("3.5") << true << QByteArray("3.5\r\n") << 4 << Outcome::Read;
        QTest::newRow("7.4 rounds to 7") << true << QByteArray("7.4") << 7 << Outcome::Read;
        QTest::newRow("-0.4 rounds to 0") << true << QByteArray("-0.4\r\n") << 0 << Outcome::Read;
        // Only the start is read, however much follows.
        QTest::newRow("long tail") << true << QByteArray("5\r\n") + QByteArray(1 << 20, 'x') << 5 << Outcome::Read;

        for (const auto &[name, content] : unreadableContents())
            QTest::newRow(name) << true << content << 0 << Outcome::Unreadable;
    }
    void load()
    {
        QFETCH(bool, present);
        QFETCH(QByteArray, content);
        QFETCH(int, level);
        QFETCH(Outcome, outcome);
        Harness h(1024, 768, false);
        if (present)
            h.writeProgress(content);
        const progress::LevelRead read = progress::readLevel(h.files(), Levels);
        QCOMPARE(nameOf(read.outcome), nameOf(outcome));
        if (outcome != Outcome::Unreadable)
            QCOMPARE(int(read.level), level);
        // Where it looked, and why it could not read it.
        QCOMPARE(read.path, QDir::toNativeSeparators(h.progressFile()));
        QCOMPARE(read.reason.isEmpty(), outcome != Outcome::Unreadable);
        QCOMPARE(h.messages, QStringList{});
        QCOMPARE(h.ends, 0);
        // Reading never writes: the file is as it was, or still absent.
        QCOMPARE(QFile::exists(h.progressFile()), present);
        if (present)
            QCOMPARE(h.readProgress(), content);
        QCOMPARE(entriesOf(h.folder()), present ? QStringList{QStringLiteral("re.ken")} : QStringList{});
    }

    // The game window as it opens on each of those files: the level read,
    // or the read message, once, and the level it starts with.
    void opening_data() { load_data(); }
    void opening()
    {
        QFETCH(bool, present);
        QFETCH(QByteArray, content);
        QFETCH(int, level);
        QFETCH(Outcome, outcome);
        Harness h(1024, 768, false);
        if (present)
            h.writeProgress(content);
        GameWindow &g = h.openGame();
        QCOMPARE(int(g.puzzle().level()), level);
        VERIFY_READ_MESSAGES(h, outcome == Outcome::Unreadable ? 1 : 0);
        QCOMPARE(h.ends, 0);
        // The child mode is open once a picture has been cleared.
        QCOMPARE(g.childButton.isEnabled(), level != 0);
        QCOMPARE(g.adultButton.isEnabled(), true);
        // Opening never writes either.
        if (present)
            QCOMPARE(h.readProgress(), content);
        QCOMPARE(entriesOf(h.folder()), present ? QStringList{QStringLiteral("re.ken")} : QStringList{});
    }

    // Something that is not a file under the name holds no level: it is
    // unreadable, told once as the window opens at level 0, and left as it is.
    void loadFolderNamedLikeTheFile()
    {
        Harness h(1024, 768, false);
        QVERIFY(QDir(h.folder()).mkdir(QStringLiteral("re.ken")));
        QVERIFY(QFile(h.progressFile() + QStringLiteral("/inside")).open(QIODevice::WriteOnly));
        const progress::LevelRead read = progress::readLevel(h.files(), Levels);
        QCOMPARE(nameOf(read.outcome), nameOf(Outcome::Unreadable));
        QVERIFY(!read.reason.isEmpty());
        GameWindow &g = h.openGame();
        QCOMPARE(int(g.puzzle().level()), 0);
        VERIFY_READ_MESSAGES(h, 1);
        QVERIFY(QFileInfo(h.progressFile()).isDir());
    }

    // "はじめから" after a game reads the file again. One that
    // cannot be read gives the message, once, and the game keeps the level
    // it had; the next good read is not spoiled by it.
    void restartWithUnreadableFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        for (const auto &[name, content] : unreadableContents())
            QTest::newRow(name) << content;
    }
    void restartWithUnreadableFile()
    {
        QFETCH(QByteArray, content);
        Harness h;
        h.writeProgress("3\r\n");
        GameWindow &g = h.openGame();
        QCOMPARE(int(g.puzzle().level()), 3);
        QVERIFY(h.messages.isEmpty());

        playWithoutLevelUp(g);
        h.writeProgress(content);
        QTest::mouseClick(g.restartButton.widget(), Qt::LeftButton);
        VERIFY_READ_MESSAGES(h, 1);
        QCOMPARE(h.ends, 0);
        QCOMPARE(int(g.puzzle().level()), 3);
        QCOMPARE(g.childButton.isEnabled(), true);
        QCOMPARE(h.readProgress(), content);

        playWithoutLevelUp(g);
        h.writeProgress("4\r\n");
        QTest::mouseClick(g.restartButton.widget(), Qt::LeftButton);
        QCOMPARE(int(g.puzzle().level()), 4);
        VERIFY_READ_MESSAGES(h, 1);
    }

    // A game opened on an unreadable file starts at 0; a restart once the
    // file is good again reads it.
    void failedLoadThenGoodLoad()
    {
        Harness h;
        h.writeProgress("abc");
        GameWindow &g = h.openGame();
        VERIFY_READ_MESSAGES(h, 1);
        QCOMPARE(int(g.puzzle().level()), 0);
        QCOMPARE(g.childButton.isEnabled(), false);
        playWithoutLevelUp(g);
        h.writeProgress("3\r\n");
        QTest::mouseClick(g.restartButton.widget(), Qt::LeftButton);
        QCOMPARE(int(g.puzzle().level()), 3);
        QCOMPARE(g.childButton.isEnabled(), true);
        VERIFY_READ_MESSAGES(h, 1);
    }

    // What a save writes where there is no file yet. A level outside
    // 0 ... 7 is written all the same, but is no level when read back.
    void save_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Outcome>("readBack");
        QTest::newRow("4") << 4 << QByteArray("\x34\x0D\x0A") << Outcome::Read;
        QTest::newRow("0") << 0 << QByteArray("0\r\n") << Outcome::Read;
        QTest::newRow("7") << 7 << QByteArray("7\r\n") << Outcome::Read;
        QTest::newRow("-3") << -3 << QByteArray("-3\r\n") << Outcome::Unreadable;
        QTest::newRow("largest") << 32767 << QByteArray("32767\r\n") << Outcome::Unreadable;
        QTest::newRow("smallest") << -32768 << QByteArray("-32768\r\n") << Outcome::Unreadable;
    }
    void save()
    {
        QFETCH(int, level);
        QFETCH(QByteArray, bytes);
        QFETCH(Outcome, readBack);
        Harness h(1024, 768, false);
        const progress::LevelWrite write = progress::writeLevel(h.files(), platform::Integer(level), Levels);
        QCOMPARE(write.written, true);
        QCOMPARE(int(write.kept), level);
        QCOMPARE(write.path, QDir::toNativeSeparators(h.progressFile()));
        QCOMPARE(write.reason, QString());
        QVERIFY(h.messages.isEmpty());
        QCOMPARE(h.readProgress(), bytes);
        // Nothing else beside it: no temporary file left behind.
        QCOMPARE(entriesOf(h.folder()), QStringList{QStringLiteral("re.ken")});
        // And it reads back as what was saved.
        const progress::LevelRead read = progress::readLevel(h.files(), Levels);
        QCOMPARE(nameOf(read.outcome), nameOf(readBack));
        if (readBack == Outcome::Read)
            QCOMPARE(int(read.level), level);
    }

    // A save never lowers the level a file holds (another copy of the game
    // may have written it): the file stays as it is, the very same file,
    // and the save says which level it keeps. A file holding no level, or
    // one outside 0 ... 7, is replaced, what it held kept beside it.
    void saveNeverLowers_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("level");
        QTest::addColumn<QByteArray>("bytes"); // the file afterwards
        QTest::addColumn<int>("kept");
        QTest::addColumn<bool>("untouched"); // the old file is left in place, not rewritten
        QTest::addColumn<bool>("copied");    // content with no level is kept in re.ken.unreadable

        QTest::newRow("holds 2, saves 1") << true << QByteArray("2\r\n") << 1 << QByteArray("2\r\n") << 2 << true << false;
        QTest::newRow("holds 7, saves 0") << true << QByteArray("7\r\n") << 0 << QByteArray("7\r\n") << 7 << true << false;
        QTest::newRow("holds 5.6, saves 3") << true << QByteArray("5.6") << 3 << QByteArray("5.6") << 6 << true << false;
        QTest::newRow("holds 4 and more, saves 1")
            << true << QByteArray(" 4 ,x\r\nmore") << 1 << QByteArray(" 4 ,x\r\nmore") << 4 << true << false;
        QTest::newRow("holds 2, saves 2") << true << QByteArray("2\r\n") << 2 << QByteArray("2\r\n") << 2 << false << false;
        QTest::newRow("holds 2, saves 3") << true << QByteArray("2\r\n") << 3 << QByteArray("3\r\n") << 3 << false << false;
        QTest::newRow("holds 8, saves 1") << true << QByteArray("8\r\n") << 1 << QByteArray("1\r\n") << 1 << false << true;
        QTest::newRow("holds 7.5, saves 1") << true << QByteArray("7.5") << 1 << QByteArray("1\r\n") << 1 << false << true;
        QTest::newRow("holds -1, saves 1") << true << QByteArray("-1\r\n") << 1 << QByteArray("1\r\n") << 1 << false << true;
        QTest::newRow("holds 32767, saves 1")
            << true << QByteArray("32767\r\n") << 1 << QByteArray("1\r\n") << 1 << false << true;
        QTest::newRow("holds text, saves 1") << true << QByteArray("abc") << 1 << QByteArray("1\r\n") << 1 << false << true;
        QTest::newRow("holds nothing, saves 1") << true << QByteArray() << 1 << QByteArray("1\r\n") << 1 << false << false;
        QTest::newRow("no file, saves 1") << false << QByteArray() << 1 << QByteArray("1\r\n") << 1 << false << false;
    }
    void saveNeverLowers()
    {
        QFETCH(bool, present);
        QFETCH(QByteArray, content);
        QFETCH(int, level);
        QFETCH(QByteArray, bytes);
        QFETCH(int, kept);
        QFETCH(bool, untouched);
        QFETCH(bool, copied);
        Harness h(1024, 768, false);
        if (present)
            h.writeProgress(content);
        const ino_t before = inodeOf(h.progressFile());
        const progress::LevelWrite write = progress::writeLevel(h.files(), platform::Integer(level), Levels);
        QCOMPARE(write.written, true);
        QCOMPARE(int(write.kept), kept);
        QCOMPARE(write.path, QDir::toNativeSeparators(h.progressFile()));
        QCOMPARE(write.reason, QString());
        QCOMPARE(h.readProgress(), bytes);
        if (untouched)
            QCOMPARE(inodeOf(h.progressFile()), before);
        if (copied) {
            QCOMPARE(entriesOf(h.folder()), (QStringList{QStringLiteral("re.ken"), QStringLiteral("re.ken.unreadable")}));
            QCOMPARE(contentOf(h.progressFile() + QStringLiteral(".unreadable")), content);
        } else {
            QCOMPARE(entriesOf(h.folder()), QStringList{QStringLiteral("re.ken")});
        }
        QVERIFY(h.messages.isEmpty());
    }

    // The levels a file may hold are the caller's: with the game's 0 ... 7
    // an 8 is no level (and the reason names the range) and a save
    // replaces it; with 0 ... 8 it is read, and a lower save keeps it.
    void rangeIsTheCallers_data()
    {
        QTest::addColumn<int>("highest");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QByteArray>("afterSaving3");
        QTest::newRow("the game's 0 ... 7") << rules::highestLevel << Outcome::Unreadable
                                            << QStringLiteral("レベル 8 は 0 から 7 までの数ではありません。")
                                            << QByteArray("3\r\n");
        QTest::newRow("0 ... 8") << 8 << Outcome::Read << QString() << QByteArray("8\r\n");
    }
    void rangeIsTheCallers()
    {
        QFETCH(int, highest);
        QFETCH(Outcome, outcome);
        QFETCH(QString, reason);
        QFETCH(QByteArray, afterSaving3);
        Harness h(1024, 768, false);
        h.writeProgress("8\r\n");
        const progress::LevelRange range{rules::lowestLevel, highest};
        const progress::LevelRead read = progress::readLevel(h.files(), range);
        QCOMPARE(nameOf(read.outcome), nameOf(outcome));
        QCOMPARE(read.reason, reason);
        if (outcome == Outcome::Read)
            QCOMPARE(int(read.level), 8);
        const progress::LevelWrite write = progress::writeLevel(h.files(), 3, range);
        QCOMPARE(write.written, true);
        QCOMPARE(h.readProgress(), afterSaving3);
        QCOMPARE(int(write.kept), afterSaving3.trimmed().toInt());
    }

    // Two copies of the game playing in one folder: A clears pictures 1
    // and 2, B (opened at level 0 before that) then clears picture 1 and
    // raises its own level to 1. The file keeps A's 2, without a message,
    // and B's restart takes it up.
    void twoCopiesInOneFolder()
    {
        Harness h;
        GameWindow &a = h.openGame();
        GameWindow b(h.files(), platform::Zoom());
        b.show();
        QCOMPARE(int(a.puzzle().level()), 0);
        QCOMPARE(int(b.puzzle().level()), 0);

        layOut(a, false, 1);
        finishPuzzle(a);
        QCOMPARE(int(a.puzzle().level()), 1);
        QCOMPARE(h.readProgress(), QByteArray("1\r\n"));
        a.restart();
        layOut(a, false, 2);
        finishPuzzle(a);
        QCOMPARE(int(a.puzzle().level()), 2);
        QCOMPARE(h.readProgress(), QByteArray("2\r\n"));

        layOut(b, false, 1);
        finishPuzzle(b);
        QCOMPARE(int(b.puzzle().level()), 1);
        QCOMPARE(b.clockLabel.text(), QStringLiteral("レベルUP"));
        QCOMPARE(h.readProgress(), QByteArray("2\r\n"));
        QCOMPARE(h.messages, QStringList{});
        QCOMPARE(entriesOf(h.folder()).filter(QStringLiteral("re.ken")), QStringList{QStringLiteral("re.ken")});

        b.restart();
        QCOMPARE(int(b.puzzle().level()), 2);
        QVERIFY(b.childButton.isEnabled());
        b.chooseAdultMode();
        QCOMPARE(offered(b), (QList<int>{1, 2, 3}));
        QCOMPARE(h.messages, QStringList{});
        b.unload();
    }

    // A level-up whose save fails: the message says so, with the file and
    // why; the level earned stays for the rest of the run, whatever the
    // file says at a restart; the save is tried again at the end of every
    // game (silently) and at "おわり" or the close box (with the message
    // when it fails again), and once the file can be written it is.
    void failedSaveKeepsTheEarnedLevel_data()
    {
        QTest::addColumn<Blocker>("blocker");
        QTest::addColumn<Ending>("ending");
        const std::pair<const char *, Blocker> blockers[] = {
            {"folder in the way", Blocker::FolderInTheWay},
            {"no file may grow", Blocker::NoFileGrowth},
        };
        const std::pair<const char *, Ending> endings[] = {
            {"next game finished", Ending::NextGameFinished},
            {"next game timed out", Ending::NextGameTimedOut},
            {"おわり", Ending::QuitButton},
            {"close box", Ending::CloseBox},
            {"おわり still failing", Ending::QuitStillBlocked},
        };
        for (const auto &[blockerName, blocker] : blockers)
            for (const auto &[endingName, ending] : endings)
                QTest::addRow("%s, %s", blockerName, endingName) << blocker << ending;
    }
    void failedSaveKeepsTheEarnedLevel()
    {
        QFETCH(Blocker, blocker);
        QFETCH(Ending, ending);
        Harness h;
        // A file that can still be read, holding less than will be earned.
        if (blocker == Blocker::NoFileGrowth)
            h.writeProgress("0\r\n");
        SaveBlocker block(blocker, h.progressFile());
        QVERIFY(block.blocked());
        const QByteArray before = stateOf(h.progressFile());
        GameWindow &g = h.openGame();
        QCOMPARE(int(g.puzzle().level()), 0);

        // The level-up: shown, and the save's failure told.
        layOut(g, false, 1);
        finishPuzzle(g);
        QCOMPARE(g.clockLabel.text(), QStringLiteral("レベルUP"));
        QCOMPARE(int(g.puzzle().level()), 1);
        QCOMPARE(saveMessages(h).size(), 1);
        VERIFY_PROBLEM(saveMessages(h)[0], WriteError, h.progressFile());
        QCOMPARE(stateOf(h.progressFile()), before);

        // The restart reads the file, but keeps what was earned.
        g.restart();
        QCOMPARE(int(g.puzzle().level()), 1);
        QVERIFY(g.childButton.isEnabled());
        g.chooseAdultMode();
        QCOMPARE(offered(g), (QList<int>{1, 2}));
        // A game ending while the save still fails: tried again, silently.
        g.choosePicture(1);
        finishPuzzle(g);
        QVERIFY(g.resultLabel.text().startsWith(QStringLiteral("クリア！")));
        QCOMPARE(saveMessages(h).size(), 1);
        QCOMPARE(stateOf(h.progressFile()), before);
        g.restart();
        QCOMPARE(int(g.puzzle().level()), 1);
        QCOMPARE(saveMessages(h).size(), 1);

        if (ending != Ending::QuitStillBlocked)
            block.unblock();
        switch (ending) {
        case Ending::NextGameFinished:
            layOut(g, true, 1);
            finishPuzzle(g);
            QVERIFY(g.resultLabel.text().startsWith(QStringLiteral("できた！")));
            break;
        case Ending::NextGameTimedOut:
            layOut(g, false, 1);
            g.start(TestSeed);
            for (int second = 0; second < 200 && !g.restartButton.isEnabled(); ++second)
                g.tick();
            QVERIFY(g.restartButton.isEnabled());
            QCOMPARE(g.resultLabel.text(), QString());
            break;
        case Ending::QuitButton:
        case Ending::QuitStillBlocked:
            QTest::mouseClick(g.quitButton.widget(), Qt::LeftButton);
            QVERIFY(!g.isLoaded());
            break;
        case Ending::CloseBox:
            g.window()->close();
            QVERIFY(!g.isLoaded());
            break;
        }

        if (ending == Ending::QuitStillBlocked) {
            // The last chance failed too: the player is told again.
            QCOMPARE(saveMessages(h).size(), 2);
            VERIFY_PROBLEM(saveMessages(h)[1], WriteError, h.progressFile());
            QCOMPARE(stateOf(h.progressFile()), before);
        } else {
            QCOMPARE(saveMessages(h).size(), 1);
            QCOMPARE(h.readProgress(), QByteArray("1\r\n"));
            QCOMPARE(entriesOf(h.folder()).filter(QStringLiteral("re.ken")), QStringList{QStringLiteral("re.ken")});
        }
        QCOMPARE(int(g.puzzle().level()), 1);
        QCOMPARE(h.ends, 0);
        QCOMPARE(wrongMessages(h), QString());
    }

    // The next level-up while the save still fails is told again, and the
    // level keeps rising; the first save that works keeps the highest.
    void failedSaveToldAgainAtTheNextLevelUp_data()
    {
        QTest::addColumn<Blocker>("blocker");
        QTest::newRow("folder in the way") << Blocker::FolderInTheWay;
        QTest::newRow("no file may grow") << Blocker::NoFileGrowth;
    }
    void failedSaveToldAgainAtTheNextLevelUp()
    {
        QFETCH(Blocker, blocker);
        Harness h;
        SaveBlocker block(blocker, h.progressFile());
        QVERIFY(block.blocked());
        GameWindow &g = h.openGame();
        for (int picture = 1; picture <= 2; ++picture) {
            layOut(g, false, platform::Integer(picture));
            finishPuzzle(g);
            QCOMPARE(g.clockLabel.text(), QStringLiteral("レベルUP"));
            QCOMPARE(int(g.puzzle().level()), picture);
            QCOMPARE(saveMessages(h).size(), picture);
            VERIFY_PROBLEM(saveMessages(h).last(), WriteError, h.progressFile());
            g.restart();
            QCOMPARE(int(g.puzzle().level()), picture);
        }
        g.chooseAdultMode();
        QCOMPARE(offered(g), (QList<int>{1, 2, 3}));
        block.unblock();
        QTest::mouseClick(g.quitButton.widget(), Qt::LeftButton);
        QCOMPARE(saveMessages(h).size(), 2);
        QCOMPARE(h.readProgress(), QByteArray("2\r\n"));
        QCOMPARE(wrongMessages(h), QString());
    }

    // A save replaces the whole old file, however long it was; what it
    // held, no level, is kept beside it.
    void saveReplacesOldFile()
    {
        Harness h(1024, 768, false);
        h.writeProgress(QByteArray(100, '9'));
        QCOMPARE(progress::writeLevel(h.files(), 7, Levels).written, true);
        QCOMPARE(h.readProgress(), QByteArray("\x37\x0D\x0A"));
        QCOMPARE(entriesOf(h.folder()), (QStringList{QStringLiteral("re.ken"), QStringLiteral("re.ken.unreadable")}));
        QCOMPARE(contentOf(h.progressFile() + QStringLiteral(".unreadable")), QByteArray(100, '9'));
    }

    // A folder in the file's place cannot be replaced by a file: the save
    // fails, the folder and what is in it stay.
    void saveOverFolder()
    {
        Harness h(1024, 768, false);
        QVERIFY(QDir(h.folder()).mkdir(QStringLiteral("re.ken")));
        {
            QFile inside(h.progressFile() + QStringLiteral("/keep"));
            QVERIFY(inside.open(QIODevice::WriteOnly));
            inside.write("kept");
        }
        QCOMPARE(progress::writeLevel(h.files(), 4, Levels).written, false);
        QCOMPARE(h.ends, 0);
        QVERIFY(QFileInfo(h.progressFile()).isDir());
        QCOMPARE(contentOf(h.progressFile() + QStringLiteral("/keep")), QByteArray("kept"));
        QCOMPARE(entriesOf(h.folder()), QStringList{QStringLiteral("re.ken")});
    }

    // The disk fills up halfway through the save: the save fails, the old
    // progress is still there, whole, and nothing half written is left
    // beside it.
    void saveFailsHalfway()
    {
        Harness h(1024, 768, false);
        h.writeProgress("2\r\n");
        const auto report = inChild(false, NobodyId, [&] {
            // Files may grow to 2 bytes: "32767\r\n" cannot be written.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{2, 2};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                return reportLine(QStringLiteral("setup"), QStringLiteral("no rlimit"));
            const bool written = progress::writeLevel(h.files(), 32767, Levels).written;
            return reportLine(QStringLiteral("written"), written ? QStringLiteral("yes") : QStringLiteral("no"))
                   + reportLine(QStringLiteral("ends"), QString::number(h.ends));
        });
        QCOMPARE(report.value(QStringLiteral("setup")), QString());
        QCOMPARE(report.value(QStringLiteral("exit")), QStringLiteral("0"));
        QCOMPARE(report.value(QStringLiteral("written")), QStringLiteral("no"));
        QCOMPARE(report.value(QStringLiteral("ends")), QStringLiteral("0"));
        QCOMPARE(h.readProgress(), QByteArray("2\r\n"));
        QCOMPARE(entriesOf(h.folder()), QStringList{QStringLiteral("re.ken")});
    }

    // A program folder the player may not write (an installation for the
    // whole system), and no own data folder to go to either: the save
    // fails and the old file is left alone. A file the player may not
    // read is unreadable.
    void unwritableEverywhere()
    {
        Harness h(1024, 768, false);
        h.writeProgress("2\r\n");
        const QByteArray folder = QFile::encodeName(h.folder());
        const QByteArray file = QFile::encodeName(h.progressFile());
        QCOMPARE(::chmod(folder.constData(), 0555), 0);
        const auto report = inChild(true, NobodyId, [&] {
            if (!QFileInfo::exists(h.progressFile()))
                return reportLine(QStringLiteral("setup"), QStringLiteral("folder out of reach"));
            // The own data folder would be inside the locked program folder.
            qputenv("XDG_DATA_HOME", folder + "/data");
            QString out;
            const progress::LevelRead read = progress::readLevel(h.files(), Levels);
            out += reportLine(QStringLiteral("outcome"), nameOf(read.outcome));
            out += reportLine(QStringLiteral("loaded"), QString::number(read.level));
            const bool written = progress::writeLevel(h.files(), 4, Levels).written;
            out += reportLine(QStringLiteral("written"), written ? QStringLiteral("yes") : QStringLiteral("no"));
            return out;
        });
        QCOMPARE(::chmod(file.constData(), 0), 0);
        const auto unreadable = inChild(true, NobodyId, [&] {
            const progress::LevelRead read = progress::readLevel(h.files(), Levels);
            return reportLine(QStringLiteral("outcome"), nameOf(read.outcome))
                   + reportLine(QStringLiteral("path"), read.path) + reportLine(QStringLiteral("reason"), read.reason);
        });
        ::chmod(file.constData(), 0644);
        ::chmod(folder.constData(), 0700);
        if (report.value(QStringLiteral("setup")) == QLatin1String("folder out of reach"))
            QSKIP("the temporary folder's parents are closed to the unprivileged user");
        QCOMPARE(report.value(QStringLiteral("exit")), QStringLiteral("0"));
        // Before any own file exists the one beside the program is read.
        QCOMPARE(report.value(QStringLiteral("outcome")), nameOf(Outcome::Read));
        QCOMPARE(report.value(QStringLiteral("loaded")), QStringLiteral("2"));
        QCOMPARE(report.value(QStringLiteral("written")), QStringLiteral("no"));
        QCOMPARE(h.readProgress(), QByteArray("2\r\n"));
        QCOMPARE(entriesOf(h.folder()), QStringList{QStringLiteral("re.ken")});

        QCOMPARE(unreadable.value(QStringLiteral("exit")), QStringLiteral("0"));
        QCOMPARE(unreadable.value(QStringLiteral("outcome")), nameOf(Outcome::Unreadable));
        QCOMPARE(unreadable.value(QStringLiteral("path")), QDir::toNativeSeparators(h.progressFile()));
        QVERIFY(!unreadable.value(QStringLiteral("reason")).trimmed().isEmpty());
    }

    // The same locked program folder, but with an own data folder: the
    // progress is kept there, read back from there, and the file beside
    // the program is never touched.
    void unwritableProgramFolderUsesOwnFolder()
    {
        Harness h(1024, 768, false);
        h.writeProgress("2\r\n");
        QTemporaryDir data;
        QVERIFY(data.isValid());
        const QByteArray folder = QFile::encodeName(h.folder());
        QCOMPARE(::chmod(folder.constData(), 0555), 0);
        QCOMPARE(::chmod(QFile::encodeName(data.path()).constData(), 0777), 0);
        const auto report = inChild(true, NobodyId, [&] {
            if (!QFileInfo::exists(h.progressFile()))
                return reportLine(QStringLiteral("setup"), QStringLiteral("folder out of reach"));
            qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
            QString out;
            const progress::LevelRead first = progress::readLevel(h.files(), Levels);
            out += reportLine(QStringLiteral("first"), QString::number(first.level));
            const bool written = progress::writeLevel(h.files(), 6, Levels).written;
            const progress::LevelRead second = progress::readLevel(h.files(), Levels);
            out += reportLine(QStringLiteral("second"), QString::number(second.level));
            out += reportLine(QStringLiteral("outcomes"), nameOf(first.outcome) + QLatin1Char('|') + nameOf(second.outcome));
            out += reportLine(QStringLiteral("written"), written ? QStringLiteral("yes") : QStringLiteral("no"));
            return out;
        });
        ::chmod(folder.constData(), 0700);
        if (report.value(QStringLiteral("setup")) == QLatin1String("folder out of reach"))
            QSKIP("the temporary folder's parents are closed to the unprivileged user");
        QCOMPARE(report.value(QStringLiteral("exit")), QStringLiteral("0"));
        QCOMPARE(report.value(QStringLiteral("first")), QStringLiteral("2"));
        QCOMPARE(report.value(QStringLiteral("second")), QStringLiteral("6"));
        QCOMPARE(report.value(QStringLiteral("outcomes")), QStringLiteral("read|read"));
        QCOMPARE(report.value(QStringLiteral("written")), QStringLiteral("yes"));
        QCOMPARE(h.readProgress(), QByteArray("2\r\n"));
        QStringList saved;
        QDirIterator it(data.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            saved << it.next();
        QCOMPARE(saved.size(), 1);
        QCOMPARE(QFileInfo(saved.first()).fileName(), QStringLiteral("re.ken"));
        QCOMPARE(contentOf(saved.first()), QByteArray("6\r\n"));
    }

    // The text itself, item by item; `number` is false where no number is
    // read at all.
    void parseLevelText_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("number");
        QTest::addColumn<int>("value");
        QTest::newRow("blanks and a second item") << QByteArray(" 5 ,x") << true << 5;
        QTest::newRow("1,2") << QByteArray("1,2") << true << 1;
        QTest::newRow("+4") << QByteArray("+4") << true << 4;
        QTest::newRow("tabs") << QByteArray("\t6\t\r\n") << true << 6;
        QTest::newRow("line feed only") << QByteArray("7\n8\n") << true << 7;
        QTest::newRow("5.") << QByteArray("5.") << true << 5;
        QTest::newRow(".5 to even") << QByteArray(".5") << true << 0;
        QTest::newRow("1.5 to even") << QByteArray("1.5") << true << 2;
        QTest::newRow("-2.5 to even") << QByteArray("-2.5\r\n") << true << -2;
        QTest::newRow("-0") << QByteArray("-0") << true << 0;
        QTest::newRow("leading zeros") << QByteArray("007\r\n") << true << 7;
        // An empty first item.
        QTest::newRow("line end alone") << QByteArray("\r\n") << false << 0;
        QTest::newRow("nothing") << QByteArray() << false << 0;
        QTest::newRow("blanks alone") << QByteArray("   \r\n5") << false << 0;
        // Not a number.
        QTest::newRow("letters") << QByteArray("abc") << false << 0;
        QTest::newRow("number then letter") << QByteArray("4x\r\n") << false << 0;
        QTest::newRow("sign apart") << QByteArray("- 3") << false << 0;
        QTest::newRow("hex") << QByteArray("0x10") << false << 0;
        QTest::newRow("two points") << QByteArray("1.2.3") << false << 0;
        // Beyond 16 bits.
        QTest::newRow("overflow") << QByteArray("32767.5") << false << 0;
        QTest::newRow("long number") << QByteArray("99999999999999999999") << false << 0;
    }
    void parseLevelText()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, number);
        QFETCH(int, value);
        const std::optional<platform::Integer> got = progress::parseLevelText(content);
        QCOMPARE(got.has_value(), number);
        if (number)
            QCOMPARE(int(*got), value);
    }

    void levelText_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("4") << 4 << QByteArray("4\r\n");
        QTest::newRow("0") << 0 << QByteArray("0\r\n");
        QTest::newRow("-3") << -3 << QByteArray("-3\r\n");
        QTest::newRow("-32768") << -32768 << QByteArray("-32768\r\n");
    }
    void levelText()
    {
        QFETCH(int, level);
        QFETCH(QByteArray, text);
        QCOMPARE(progress::levelText(platform::Integer(level)), text);
        // What is written is read back as the same level.
        const std::optional<platform::Integer> back = progress::parseLevelText(text);
        QVERIFY(back.has_value());
        QCOMPARE(int(*back), level);
    }
};

QTEST_MAIN(TestProgress)
#include "tst_progress.moc"
