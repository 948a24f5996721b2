// Where the progress is kept for a copy installed for the whole system
// (program folder not writable: each user's own data folder) and for a
// portable copy (beside the program), and that two users of one computer
// never see each other's progress.
//
// Root writes everywhere, whatever the permissions say: when the tests run
// as root, every player is a forked child that has dropped to an
// unprivileged user id first. Run as an ordinary user, the players share
// that user id and differ in their home folders only.
#include "game/Rules.h"
#include "platform/Runtime.h"
#include "progress/ProgressFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include "support/Unprivileged.h"

#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_UNIX
// Two players; as root they are two different users.
struct Player {
    uid_t uid;
    QString home;
};

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

// Every file below a folder, hidden ones too, relative to it.
QStringList filesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

// What went wrong for the player in the child: a read or a save that failed.
QStringList failures;

// The copy of the game the player in the child runs.
progress::GameFiles playedCopy{QString()};

// The levels the game plays.
constexpr progress::LevelRange Levels{rules::lowestLevel, rules::highestLevel};

// Runs body as the player, in a child process: the user id and the home
// folder are the player's, the program folder is appFolder. The child
// answers with "key=value" lines; "exit" is added from its status.
template <class Body>
QMap<QString, QString> asPlayer(const Player &player, const QString &appFolder, Body body)
{
    return inChild(true, player.uid, [&] {
        if (!QFileInfo(QDir(appFolder).filePath(QStringLiteral("1.jpg"))).isReadable())
            ::_exit(5); // the temporary folder's parents are closed to the player
        qputenv("HOME", QFile::encodeName(player.home));
        qunsetenv("XDG_DATA_HOME");
        failures.clear();
        playedCopy = progress::GameFiles(QDir::toNativeSeparators(appFolder));
        QString report = body();
        report += reportLine(QStringLiteral("failures"), failures.join(QLatin1Char('|')));
        return report;
    });
}

#define SKIP_IF_OUT_OF_REACH(report) \
    if ((report).value(QStringLiteral("exit")) == QLatin1String("5")) \
        QSKIP("the temporary folder's parents are closed to the unprivileged user")

// The level read; a file that cannot be read is a failure.
QString loaded()
{
    const progress::LevelRead read = progress::readLevel(playedCopy, Levels);
    if (read.outcome == progress::LevelRead::Outcome::Unreadable)
        failures << QStringLiteral("read");
    return QString::number(read.level);
}

void save(int level)
{
    if (!progress::writeLevel(playedCopy, static_cast<platform::Integer>(level), Levels).written)
        failures << QStringLiteral("save %1").arg(level);
}

// One computer: a copy of the game (a picture, perhaps an old re.ken) and
// the home folders of two players. The copy is either installed for
// everyone (only root may write its folder) or portable (the first
// player's own).
struct Computer {
    QTemporaryDir root;
    QString app, homeA, homeB;
    Player a, b;

    explicit Computer(bool appWritable, const QByteArray &oldProgress = {})
    {
        const bool asRoot = ::geteuid() == 0;
        const uid_t first = asRoot ? 65534 : ::geteuid();
        const uid_t second = asRoot ? 65533 : ::geteuid();
        ::chmod(QFile::encodeName(root.path()).constData(), 0755);
        app = root.filePath(QStringLiteral("tanapiko"));
        homeA = root.filePath(QStringLiteral("home-a"));
        homeB = root.filePath(QStringLiteral("home-b"));
        QDir().mkpath(app);
        QDir().mkpath(homeA);
        QDir().mkpath(homeB);
        QFile picture(QDir(app).filePath(QStringLiteral("1.jpg")));
        if (picture.open(QIODevice::WriteOnly))
            picture.write("\xFF\xD8\xFF\xD9");
        picture.close();
        if (!oldProgress.isNull()) {
            QFile old(QDir(app).filePath(QStringLiteral("re.ken")));
            if (old.open(QIODevice::WriteOnly))
                old.write(oldProgress);
        }
        ::chmod(QFile::encodeName(homeA).constData(), 0700);
        ::chmod(QFile::encodeName(homeB).constData(), 0700);
        if (asRoot) {
            [[maybe_unused]] int ignored = ::chown(QFile::encodeName(homeA).constData(), first, first);
            ignored = ::chown(QFile::encodeName(homeB).constData(), second, second);
            // A portable copy is the player's own, files and all.
            if (appWritable)
                for (const QString &path : {app, QDir(app).filePath(QStringLiteral("1.jpg")),
                                            QDir(app).filePath(QStringLiteral("re.ken"))})
                    ignored = ::chown(QFile::encodeName(path).constData(), first, first);
        }
        ::chmod(QFile::encodeName(app).constData(), appWritable ? 0755 : 0555);
        a = {first, homeA};
        b = {second, homeB};
    }
    ~Computer()
    {
        ::chmod(QFile::encodeName(app).constData(), 0755);
    }

    static QString ownFile(const QString &home)
    {
        // What QStandardPaths gives on Linux for the names the program gives itself.
        return QDir(home).filePath(QStringLiteral(".local/share/tanapiko/tanapiko/re.ken"));
    }
};
#endif

} // namespace

class TestProgressLocation : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
#ifndef Q_OS_UNIX
        QSKIP("the players are separate processes with user ids of their own: Unix only");
#endif
        // The names platform::run gives the program: they name its data folder.
        QCoreApplication::setApplicationName(QStringLiteral("tanapiko"));
        QCoreApplication::setOrganizationName(QStringLiteral("tanapiko"));
    }

    // A file beside the program is directly in the folder it was given.
    void besideTheProgram_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("picture") << "/tmp/game" << "x.jpg" << "/tmp/game/x.jpg";
        QTest::newRow("progress") << "/tmp/game" << "re.ken" << "/tmp/game/re.ken";
        QTest::newRow("subfolder") << "/tmp/game" << "pics/1.jpg" << "/tmp/game/pics/1.jpg";
        QTest::newRow("blank in folder") << "/tmp/my game" << "1.jpg" << "/tmp/my game/1.jpg";
    }
    void besideTheProgram()
    {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        const progress::GameFiles files(folder);
        QCOMPARE(files.programFolder(), folder);
        QCOMPARE(files.besideProgram(name), expected);
        QCOMPARE(files.pluginsFolder(), folder + QStringLiteral("/plugins"));
    }

    void theRunningProgramsFolder()
    {
        const progress::GameFiles files = progress::GameFiles::ofThisProgram();
        QCOMPARE(QDir::fromNativeSeparators(files.programFolder()), QCoreApplication::applicationDirPath());
        QCOMPARE(QDir::fromNativeSeparators(files.besideProgram(QStringLiteral("re.ken"))),
                 QCoreApplication::applicationDirPath() + QStringLiteral("/re.ken"));
    }

#ifdef Q_OS_UNIX
    // Installed for everyone: the player's progress goes to their own data
    // folder and is read back from there. The old re.ken beside the program
    // is read only until the player has one of their own, and never written.
    void installedCopyKeepsProgressInTheUsersFolder()
    {
        Computer computer(false, "2\r\n");
        const auto report = asPlayer(computer.a, computer.app, [&] {
            QString out;
            QFile probe(QDir(computer.app).filePath(QStringLiteral("probe")));
            out += reportLine(QStringLiteral("folder writable"), probe.open(QIODevice::WriteOnly) ? "yes" : "no");
            out += reportLine(QStringLiteral("before"), loaded());
            save(5);
            out += reportLine(QStringLiteral("after"), loaded());
            return out;
        });
        SKIP_IF_OUT_OF_REACH(report);
        QCOMPARE(report.value(QStringLiteral("exit")), QStringLiteral("0"));
        QCOMPARE(report.value(QStringLiteral("folder writable")), QStringLiteral("no"));
        QCOMPARE(report.value(QStringLiteral("failures")), QString());
        QCOMPARE(report.value(QStringLiteral("before")), QStringLiteral("2"));
        QCOMPARE(report.value(QStringLiteral("after")), QStringLiteral("5"));
        QCOMPARE(contentOf(Computer::ownFile(computer.homeA)), QByteArray("5\r\n"));
        QCOMPARE(filesBelow(computer.homeA), QStringList{QStringLiteral(".local/share/tanapiko/tanapiko/re.ken")});
        QCOMPARE(contentOf(QDir(computer.app).filePath(QStringLiteral("re.ken"))), QByteArray("2\r\n"));
        QCOMPARE(filesBelow(computer.app), (QStringList{QStringLiteral("1.jpg"), QStringLiteral("re.ken")}));
    }

    // A fresh installation without any re.ken: the first game starts at 0
    // and the first save makes the player's own data folder.
    void installedCopyStartsFromNothing()
    {
        Computer computer(false);
        const auto report = asPlayer(computer.a, computer.app, [&] {
            QString out = reportLine(QStringLiteral("before"), loaded());
            save(1);
            out += reportLine(QStringLiteral("after"), loaded());
            return out;
        });
        SKIP_IF_OUT_OF_REACH(report);
        QCOMPARE(report.value(QStringLiteral("exit")), QStringLiteral("0"));
        QCOMPARE(report.value(QStringLiteral("failures")), QString());
        QCOMPARE(report.value(QStringLiteral("before")), QStringLiteral("0"));
        QCOMPARE(report.value(QStringLiteral("after")), QStringLiteral("1"));
        QCOMPARE(contentOf(Computer::ownFile(computer.homeA)), QByteArray("1\r\n"));
        QCOMPARE(filesBelow(computer.app), QStringList{QStringLiteral("1.jpg")});
    }

    // A portable copy (a folder the player may write): re.ken stays beside
    // the program, the player's data folder is left alone.
    void portableCopyKeepsProgressBesideItself()
    {
        Computer computer(true, "3\r\n");
        const auto report = asPlayer(computer.a, computer.app, [&] {
            QString out = reportLine(QStringLiteral("before"), loaded());
            save(6);
            out += reportLine(QStringLiteral("after"), loaded());
            return out;
        });
        SKIP_IF_OUT_OF_REACH(report);
        QCOMPARE(report.value(QStringLiteral("exit")), QStringLiteral("0"));
        QCOMPARE(report.value(QStringLiteral("failures")), QString());
        QCOMPARE(report.value(QStringLiteral("before")), QStringLiteral("3"));
        QCOMPARE(report.value(QStringLiteral("after")), QStringLiteral("6"));
        QCOMPARE(contentOf(QDir(computer.app).filePath(QStringLiteral("re.ken"))), QByteArray("6\r\n"));
        QCOMPARE(filesBelow(computer.app), (QStringList{QStringLiteral("1.jpg"), QStringLiteral("re.ken")}));
        QCOMPARE(filesBelow(computer.homeA), QStringList());
    }

    // A save never lowers the player's own file, even when the copy's old
    // re.ken beside the program holds less; a file of their own holding no
    // level from 0 to 7 is replaced, what it held kept beside it. The file
    // beside the program is never written.
    void ownFileNeverLowered_data()
    {
        QTest::addColumn<QByteArray>("own");
        QTest::addColumn<QString>("read");  // the level read before the save, or "unreadable"
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("holds 4, saves 2") << QByteArray("4\r\n") << QStringLiteral("4") << QByteArray("4\r\n");
        QTest::newRow("holds 1, saves 2") << QByteArray("1\r\n") << QStringLiteral("1") << QByteArray("2\r\n");
        QTest::newRow("holds 9, saves 2") << QByteArray("9\r\n") << QStringLiteral("unreadable")
                                          << QByteArray("2\r\n");
        QTest::newRow("holds text, saves 2") << QByteArray("abc") << QStringLiteral("unreadable")
                                             << QByteArray("2\r\n");
    }
    void ownFileNeverLowered()
    {
        QFETCH(QByteArray, own);
        QFETCH(QString, read);
        QFETCH(QByteArray, after);
        Computer computer(false, "1\r\n");
        const auto report = asPlayer(computer.a, computer.app, [&] {
            const QString file = Computer::ownFile(computer.homeA);
            QDir().mkpath(QFileInfo(file).absolutePath());
            QFile seed(file);
            if (!seed.open(QIODevice::WriteOnly) || seed.write(own) != own.size())
                return reportLine(QStringLiteral("setup"), QStringLiteral("no own file"));
            seed.close();
            const progress::LevelRead before = progress::readLevel(playedCopy, Levels);
            QString out = reportLine(QStringLiteral("read"),
                                     before.outcome == progress::LevelRead::Outcome::Unreadable
                                         ? QStringLiteral("unreadable")
                                         : QString::number(before.level));
            const progress::LevelWrite write = progress::writeLevel(playedCopy, 2, Levels);
            out += reportLine(QStringLiteral("written"), write.written ? QStringLiteral("yes") : QStringLiteral("no"));
            out += reportLine(QStringLiteral("kept"), QString::number(write.kept));
            out += reportLine(QStringLiteral("path"), write.path);
            return out;
        });
        SKIP_IF_OUT_OF_REACH(report);
        QCOMPARE(report.value(QStringLiteral("exit")), QStringLiteral("0"));
        QCOMPARE(report.value(QStringLiteral("setup")), QString());
        QCOMPARE(report.value(QStringLiteral("read")), read);
        QCOMPARE(report.value(QStringLiteral("written")), QStringLiteral("yes"));
        QCOMPARE(report.value(QStringLiteral("kept")), QString::fromLatin1(after.trimmed()));
        QCOMPARE(report.value(QStringLiteral("path")), Computer::ownFile(computer.homeA));
        QCOMPARE(contentOf(Computer::ownFile(computer.homeA)), after);
        // What held no level is kept beside the file the save replaced.
        QStringList files{QStringLiteral(".local/share/tanapiko/tanapiko/re.ken")};
        if (read == QLatin1String("unreadable")) {
            files << QStringLiteral(".local/share/tanapiko/tanapiko/re.ken.unreadable");
            QCOMPARE(contentOf(Computer::ownFile(computer.homeA) + QStringLiteral(".unreadable")), own);
        }
        QCOMPARE(filesBelow(computer.homeA), files);
        QCOMPARE(contentOf(QDir(computer.app).filePath(QStringLiteral("re.ken"))), QByteArray("1\r\n"));
    }

    // Two players of one installation: each reads back only what they
    // saved themselves. Both start from the old re.ken beside the program.
    void twoUsersDoNotShareProgress()
    {
        Computer computer(false, "1\r\n");
        const auto a1 = asPlayer(computer.a, computer.app, [&] {
            QString out = reportLine(QStringLiteral("start"), loaded());
            save(4);
            return out;
        });
        SKIP_IF_OUT_OF_REACH(a1);
        const auto b1 = asPlayer(computer.b, computer.app, [&] {
            QString out = reportLine(QStringLiteral("start"), loaded());
            save(2);
            out += reportLine(QStringLiteral("own"), loaded());
            return out;
        });
        const auto a2 = asPlayer(computer.a, computer.app, [&] { return reportLine(QStringLiteral("again"), loaded()); });
        for (const auto &report : {a1, b1, a2}) {
            QCOMPARE(report.value(QStringLiteral("exit")), QStringLiteral("0"));
            QCOMPARE(report.value(QStringLiteral("failures")), QString());
        }
        QCOMPARE(a1.value(QStringLiteral("start")), QStringLiteral("1"));
        QCOMPARE(b1.value(QStringLiteral("start")), QStringLiteral("1")); // not a's 4
        QCOMPARE(b1.value(QStringLiteral("own")), QStringLiteral("2"));
        QCOMPARE(a2.value(QStringLiteral("again")), QStringLiteral("4")); // not b's 2
        QCOMPARE(contentOf(Computer::ownFile(computer.homeA)), QByteArray("4\r\n"));
        QCOMPARE(contentOf(Computer::ownFile(computer.homeB)), QByteArray("2\r\n"));
        QCOMPARE(contentOf(QDir(computer.app).filePath(QStringLiteral("re.ken"))), QByteArray("1\r\n"));
    }
#endif
};

QTEST_MAIN(TestProgressLocation)
#include "tst_progress_location.moc"
