// What the world does to the game: the program killed in the middle of a
// save, a folder the player may not write, a full disk, and pictures that
// are not what their names say.
#include "support/Pieces.h"
#include "support/Harness.h"
#include "support/ImageDifference.h"
#include "support/ProblemMessages.h"
#include "support/PeakMemory.h"
#include "support/PeakMemoryReset.h"
#include "support/Pictures.h"

#include "game/ChildPuzzleRules.h"
#include "game/ChildPuzzleStore.h"
#include "game/Rules.h"
#include "platform/Runtime.h"
#include "progress/HalfDonePuzzle.h"
#include "progress/LevelText.h"
#include "progress/ProgressFile.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <grp.h>
#include <optional>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

using namespace platform;

namespace {

// Choosing a picture may take no more than this much memory on top of what
// the game holds: the file's data, the part the board shows, reduced
// copies; never the whole of a large picture.
constexpr long MemoryBoundKb = 24 * 1024;

// Set when a check cannot be made on this machine; main then reports the
// test as skipped to ctest.
bool skippedHere = false;

#define SKIP_HERE(reason)                                                                                    \
    do {                                                                                                     \
        skippedHere = true;                                                                                  \
        QSKIP(qPrintable(reason));                                                                           \
    } while (false)

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.flush();
}

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                  QDir::Name);
}

bool isValidLevelFile(const QByteArray &content)
{
    for (int level = 1; level <= 7; ++level)
        if (content == progress::levelText(platform::Integer(level)))
            return true;
    return false;
}

struct HelperRun {
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QStringList messages;
    QMap<QString, QString> values;
    QString errors;
};

// The helper program where the unprivileged user can run it: the build
// tree may lie in a folder only its owner can enter (the project cloned
// into a private folder). Empty when it cannot be copied.
QString reachableHelper()
{
    static QTemporaryDir folder; // in the system's temporary folder, open to all
    static const QString path = [] {
        const QString copy = folder.filePath(QStringLiteral("fault_helper"));
        if (!folder.isValid() || ::chmod(QFile::encodeName(folder.path()).constData(), 0755) != 0
            || !QFile::copy(QStringLiteral(TANAPIKO_FAULT_HELPER), copy)
            || ::chmod(QFile::encodeName(copy).constData(), 0755) != 0)
            return QString();
        return copy;
    }();
    return path;
}

// The game in a process of its own; as the user "nobody" when we are root,
// since root may write wherever it likes.
HelperRun runHelper(const QStringList &arguments, const QProcessEnvironment &environment)
{
    HelperRun run;
    const QString helper = reachableHelper();
    if (helper.isEmpty()) {
        run.errors = QStringLiteral("the helper could not be copied");
        return run;
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    if (::geteuid() == 0)
        process.setChildProcessModifier([] {
            if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(77);
        });
    process.start(helper, arguments);
    if (!process.waitForFinished(120000)) {
        run.errors = process.errorString();
        return run;
    }
    run.exitCode = process.exitCode();
    run.status = process.exitStatus();
    run.errors = QString::fromLocal8Bit(process.readAllStandardError());
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("message: ")))
            run.messages << QString::fromUtf8(QByteArray::fromPercentEncoding(line.mid(9).toLatin1()));
        else
            run.values.insert(line.section(QLatin1Char(' '), 0, 0), line.section(QLatin1Char(' '), 1));
    }
    return run;
}

int piecesOf(GameWindow &game)
{
    return int(game.pieces.count()) - 1;
}

// A child's game in the helper on a disk that takes a second over every
// fsync: picture 1 of the child's game at level 1, in a folder and with
// settings of its own. `home`: the pieces it says it carried home, once
// it has.
struct ChildPlay {
    QTemporaryDir folder;
    QTemporaryDir settings;
    QProcess process;
    int home = -1;

    QString halfDoneFolder() const { return folder.filePath(QStringLiteral("half-done")); }
    QString keptFile() const { return folder.filePath(QStringLiteral("half-done/picture-1.txt")); }

    bool start(const QString &how)
    {
        if (!folder.isValid() || !settings.isValid()
            || !QFile::copy(sourcePath(QStringLiteral("assets/pictures/1.jpg")), folder.filePath(QStringLiteral("1.jpg")))
            || !writeFile(folder.filePath(QStringLiteral("re.ken")), "1\r\n"))
            return false;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(TANAPIKO_SLOW_FSYNC));
        // Under AddressSanitizer its runtime must come first; the slow disk
        // comes before it here, which changes nothing it watches.
        const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           (asan.isEmpty() ? QString() : asan + QLatin1Char(':')) + QStringLiteral("verify_asan_link_order=0"));
        environment.insert(QStringLiteral("TANAPIKO_FSYNC_MS"), QStringLiteral("1000"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), settings.path());
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(TANAPIKO_FAULT_HELPER), {QStringLiteral("childplay"), folder.path(), how});
        QByteArray said;
        while (!said.contains('\n')) {
            if (!process.waitForReadyRead(60000))
                return false;
            said += process.readAllStandardOutput();
        }
        const QList<QByteArray> words = said.trimmed().split(' ');
        home = words.size() == 2 && words[0] == "home" ? words[1].toInt() : -1;
        return home > 0;
    }

    // The puzzle kept, read as the game reads it; nothing when there is none.
    std::optional<progress::HalfDonePuzzle> kept() const
    {
        const progress::PlayablePuzzles any{rules::childPuzzle::sizes, [](const PictureId &) { return true; }};
        return progress::parseHalfDoneText(contentOf(keptFile()), any).puzzle;
    }
};

int homeIn(const progress::HalfDonePuzzle &puzzle)
{
    return int(std::count_if(puzzle.pieces.begin(), puzzle.pieces.end(), [](const auto &piece) { return piece.home; }));
}

} // namespace

class TestFaults : public QObject {
    Q_OBJECT

private slots:
    // The program killed at any moment while it saves: the progress file
    // always holds one whole level, old or new.
    void killedWhileSaving()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString file = folder.filePath(QStringLiteral("re.ken"));
        QVERIFY(writeFile(file, "1\r\n"));
        // TANAPIKO_FAULT_SEED replays the same moments.
        bool seeded = false;
        const quint32 chosen = qEnvironmentVariable("TANAPIKO_FAULT_SEED").toUInt(&seeded);
        const quint32 seed = seeded ? chosen : QRandomGenerator::global()->generate();
        QRandomGenerator dice(seed);
        qInfo() << "seed" << seed;

        // What QSaveFile may leave when killed before it could rename or
        // remove its temporary file.
        const QRegularExpression temporary(QStringLiteral("^re\\.ken\\.[A-Za-z0-9]{6}$"));
        const int kills = 240;
        qint64 saves = 0;
        int midLoop = 0;
        QSet<QByteArray> seen;
        QStringList leftovers;
        for (int k = 0; k < kills; ++k) {
            // Back to level 1: a save never lowers the level, so each run's
            // saves rise from there and every kill falls on a change.
            QVERIFY(writeFile(file, "1\r\n"));
            QProcess process;
            process.start(QStringLiteral(TANAPIKO_FAULT_HELPER), {QStringLiteral("saveloop"), folder.path()});
            QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));
            if (dice.bounded(8) == 0) {
                ::usleep(dice.bounded(30000)); // while it starts, or at its first save
            } else {
                // After one to seven whole saves, so that the kills fall on
                // saves of every level however fast this machine saves.
                const qint64 wanted = 1 + dice.bounded(7);
                qint64 done = 0;
                while (done < wanted) {
                    QVERIFY2(process.waitForReadyRead(30000), "the save loop never saved");
                    done += process.readAllStandardOutput().count('.');
                }
                saves += done;
                ::usleep(dice.bounded(5000));
                ++midLoop;
            }
            process.kill();
            QVERIFY(process.waitForFinished(30000));
            // Killed, not ended by itself on a failed save.
            QVERIFY2(process.exitStatus() == QProcess::CrashExit,
                     qPrintable(QString::fromLocal8Bit(process.readAllStandardError())));
            saves += process.readAllStandardOutput().count('.');

            const QByteArray content = contentOf(file);
            QVERIFY2(isValidLevelFile(content), qPrintable(QStringLiteral("after kill %1: '%2'")
                                                               .arg(k).arg(QString::fromLatin1(content.toPercentEncoding()))));
            seen.insert(content);
            for (const QString &entry : entriesOf(folder.path())) {
                if (entry == QLatin1String("re.ken") || leftovers.contains(entry))
                    continue;
                QVERIFY2(temporary.match(entry).hasMatch(), qPrintable(QStringLiteral("stray file ") + entry));
                leftovers << entry;
            }
        }
        qInfo().noquote() << QStringLiteral("%1 kills (%2 in the middle of the save loop), %3 saves seen, "
                                            "%4 temporary files left behind")
                                 .arg(kills).arg(midLoop).arg(saves).arg(leftovers.size());
        // The kills really fell among running saves.
        QVERIFY2(seen.size() >= 3, "the level never changed between kills");
        QVERIFY(leftovers.size() <= kills);

        // And the game reads what is left as a level.
        const progress::GameFiles files(QDir::toNativeSeparators(folder.path()));
        const progress::LevelRead read = progress::readLevel(files, {rules::lowestLevel, rules::highestLevel});
        QVERIFY(read.outcome == progress::LevelRead::Outcome::Read);
        QVERIFY2(read.level >= 1 && read.level <= 7, qPrintable(QString::number(read.level)));
    }

    // A level-up in a folder the player may not write: the message shows
    // with the file and why, the game goes on, the level earned stays at
    // the restart though the file still holds the old one, and leaving
    // tries the save again and says it failed again. The game runs as the
    // unprivileged user from a copy in a folder that user can enter, so
    // this holds wherever the project was built.
    void readOnlyFolder_data()
    {
        QTest::addColumn<bool>("fileOnly");
        QTest::newRow("program folder read-only, no own data folder") << false;
        QTest::newRow("progress file read-only") << true;
    }

    void readOnlyFolder()
    {
        QFETCH(bool, fileOnly);
        QTemporaryDir base;
        QVERIFY(base.isValid());
        const QString program = base.filePath(QStringLiteral("program"));
        QVERIFY(QDir().mkdir(program));
        for (int n = 1; n <= 7; ++n)
            QVERIFY(QFile::copy(sourcePath(QStringLiteral("assets/pictures/%1.jpg").arg(n)),
                                program + QStringLiteral("/%1.jpg").arg(n)));
        const QString file = program + QStringLiteral("/re.ken");
        QVERIFY(writeFile(file, "2\r\n"));
        const QStringList entriesBefore = entriesOf(program);
        const QByteArray programName = QFile::encodeName(program);
        QCOMPARE(::chmod(QFile::encodeName(base.path()).constData(), 0755), 0);
        if (fileOnly) {
            // The folder is the player's own, the file is not writable.
            if (::geteuid() == 0)
                QCOMPARE(::chown(programName.constData(), 65534, 65534), 0);
            QCOMPARE(::chmod(programName.constData(), 0755), 0);
            QCOMPARE(::chmod(QFile::encodeName(file).constData(), 0444), 0);
        } else {
            QCOMPARE(::chmod(programName.constData(), 0555), 0);
        }
        auto reopen = qScopeGuard([&] {
            if (::geteuid() == 0)
                ::chown(programName.constData(), 0, 0);
            ::chmod(programName.constData(), 0755);
        });

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The own data folder would lie inside the locked program folder.
        const QString ownData = program + QStringLiteral("/data");
        environment.insert(QStringLiteral("XDG_DATA_HOME"), ownData);
        environment.insert(QStringLiteral("HOME"), program);
        // The file the game tries to write: beside it when the folder is
        // its own, otherwise in the own data folder it cannot make.
        const QString written = fileOnly ? file : ownData + QStringLiteral("/tanapiko/tanapiko/re.ken");
        const HelperRun run = runHelper({QStringLiteral("levelup"), program}, environment);
        if (run.exitCode == 77)
            SKIP_HERE(QStringLiteral("cannot become the unprivileged user 65534 here"));
        // A load of 0 means the file was out of sight: the system's
        // temporary folder is closed to the unprivileged user.
        if (run.values.value(QStringLiteral("loaded")) == QLatin1String("0"))
            SKIP_HERE(QStringLiteral("the temporary folder is out of the unprivileged user's reach"));
        QVERIFY2(run.status == QProcess::NormalExit && run.exitCode == 0, qPrintable(run.errors));
        QCOMPARE(run.values.value(QStringLiteral("loaded")), QStringLiteral("2"));
        QCOMPARE(run.values.value(QStringLiteral("pieces")), QStringLiteral("25"));
        // Told at the level-up, and again on leaving.
        QCOMPARE(run.messages.size(), 2);
        for (const QString &message : run.messages)
            VERIFY_PROBLEM(message, WriteError, written);
        // The level-up is shown all the same, and lasts the whole run.
        QCOMPARE(run.values.value(QStringLiteral("level")), QStringLiteral("3"));
        QCOMPARE(run.values.value(QStringLiteral("clock")), QStringLiteral("レベルUP"));
        QVERIFY(run.values.value(QStringLiteral("result")).startsWith(QStringLiteral("クリア！")));
        QCOMPARE(run.values.value(QStringLiteral("restarted")), QStringLiteral("3"));
        QCOMPARE(run.values.value(QStringLiteral("child")), QStringLiteral("enabled"));
        QCOMPARE(run.values.value(QStringLiteral("offered")), QStringLiteral("1,2,3,4"));
        QCOMPARE(run.values.value(QStringLiteral("quit")), QStringLiteral("yes"));
        QCOMPARE(contentOf(file), QByteArray("2\r\n"));
        QCOMPARE(entriesOf(program), entriesBefore);
    }

    // A full disk: the save fails with the message, the old level stays
    // whole, and once there is room again the next level-up is kept.
    void fullDisk()
    {
        if (::geteuid() != 0)
            SKIP_HERE(QStringLiteral("mounting a small disk needs root"));
        Harness h;
        const QString program = h.folder() + QStringLiteral("/program");
        QVERIFY(QDir().mkdir(program));
        const QByteArray mountPoint = QFile::encodeName(program);
        // Room for the picture played and 16 KiB more.
        const QString picture = h.folder() + QStringLiteral("/3.jpg");
        const qint64 pictureKb = (QFileInfo(picture).size() + 4095) / 4096 * 4;
        QVERIFY(pictureKb > 0);
        const QByteArray options = QStringLiteral("size=%1k,mode=0755").arg(pictureKb + 16).toLatin1();
        if (::mount("tanapiko-full", mountPoint.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) != 0)
            SKIP_HERE(QStringLiteral("cannot mount a small tmpfs here: ") + QString::fromLocal8Bit(std::strerror(errno)));
        auto unmount = qScopeGuard([&] { ::umount2(mountPoint.constData(), MNT_DETACH); });

        // The program folder is the small disk: the progress and the
        // picture played live on it.
        h.useProgramFolder(QDir::toNativeSeparators(program));
        QVERIFY(QFile::copy(picture, program + QStringLiteral("/3.jpg")));
        const QString file = program + QStringLiteral("/re.ken");
        QVERIFY(writeFile(file, "2\r\n"));
        {
            QFile filler(program + QStringLiteral("/filler"));
            QVERIFY(filler.open(QIODevice::WriteOnly));
            const QByteArray block(1024, 'x');
            while (filler.write(block) == block.size() && filler.flush()) {
            }
        }
        struct statvfs disk {};
        QCOMPARE(::statvfs(mountPoint.constData(), &disk), 0);
        QCOMPARE(qulonglong(disk.f_bavail), 0ULL);

        GameWindow &game = h.openGame();
        // The Start button throws the pieces from a seed of ours, not the time of day.
        game.seedForStart = [] { return TestSeed; };
        QCOMPARE(game.puzzle().level(), Integer(2));
        QTest::mouseClick(game.adultButton.widget(), Qt::LeftButton);
        QTest::mouseClick(game.thumbnails[3].widget(), Qt::LeftButton);
        QCOMPARE(piecesOf(game), 25);
        QTest::mouseClick(game.startButton.widget(), Qt::LeftButton);
        finishPuzzle(game);

        QCOMPARE(h.messages.size(), 1);
        VERIFY_PROBLEM(h.messages[0], WriteError, file);
        QCOMPARE(h.ends, 0);
        QCOMPARE(game.puzzle().level(), Integer(3));
        QCOMPARE(game.clockLabel.text(), QStringLiteral("レベルUP"));
        QCOMPARE(contentOf(file), QByteArray("2\r\n"));
        QCOMPARE(entriesOf(program),
                 (QStringList{QStringLiteral("3.jpg"), QStringLiteral("filler"), QStringLiteral("re.ken")}));
        // The level earned stays, though the file could not keep it.
        QTest::mouseClick(game.restartButton.widget(), Qt::LeftButton);
        QCOMPARE(game.puzzle().level(), Integer(3));
        QCOMPARE(h.messages.size(), 1);

        // Room again: the end of the next game keeps the level, silently.
        QVERIFY(QFile::remove(program + QStringLiteral("/filler")));
        QTest::mouseClick(game.adultButton.widget(), Qt::LeftButton);
        QTest::mouseClick(game.thumbnails[3].widget(), Qt::LeftButton);
        QTest::mouseClick(game.startButton.widget(), Qt::LeftButton);
        finishPuzzle(game);
        QVERIFY(game.clockLabel.text() != QStringLiteral("レベルUP")); // picture 3 is no longer the newest
        QCOMPARE(h.messages.size(), 1);
        QCOMPARE(contentOf(file), QByteArray("3\r\n"));
        QCOMPARE(entriesOf(program), (QStringList{QStringLiteral("3.jpg"), QStringLiteral("re.ken")}));
    }

    // The child's puzzle is kept aside as each piece goes home: on a disk
    // that takes a second over every fsync the writes lag far behind the
    // drops, and however the program is ended in order ("おわり", the close
    // box, SIGTERM) it is gone only once the file holds the last drop.
    void halfDoneFinishedAtTheEnd_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("おわり") << QStringLiteral("quit");
        QTest::newRow("the close box") << QStringLiteral("close");
        QTest::newRow("SIGTERM") << QStringLiteral("wait");
    }
    void halfDoneFinishedAtTheEnd()
    {
        QFETCH(QString, how);
        ChildPlay play;
        QVERIFY2(play.start(how), qPrintable(QString::fromLocal8Bit(play.process.readAllStandardError())));
        // Behind: the first drop's write is still on its way to the disk.
        const std::optional<progress::HalfDonePuzzle> meanwhile = play.kept();
        QVERIFY(!meanwhile || homeIn(*meanwhile) < play.home);
        if (how == QLatin1String("wait"))
            ::kill(pid_t(play.process.processId()), SIGTERM);
        QVERIFY(play.process.waitForFinished(60000));
        QCOMPARE(play.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(play.process.exitCode(), 0);
        const std::optional<progress::HalfDonePuzzle> kept = play.kept();
        QVERIFY(kept);
        QCOMPARE(homeIn(*kept), play.home);
        QCOMPARE(entriesOf(play.halfDoneFolder()), QStringList{QStringLiteral("picture-1.txt")});
    }

    // Killed while a drop is on its way to the disk, the game leaves a
    // temporary file beside the kept one; the next start removes it, and
    // only it.
    void halfDoneKilledMidWrite()
    {
        ChildPlay play;
        QVERIFY2(play.start(QStringLiteral("wait")), qPrintable(QString::fromLocal8Bit(play.process.readAllStandardError())));
        const QRegularExpression temporary(QStringLiteral("^picture-1\\.txt\\.[0-9A-Za-z]{6}$"));
        QStringList entries;
        QDeadlineTimer deadline(30000);
        while (!deadline.hasExpired()) {
            entries = entriesOf(play.halfDoneFolder());
            if (!entries.filter(temporary).isEmpty())
                break;
            QTest::qWait(5);
        }
        QCOMPARE(entries.filter(temporary).size(), 1);
        ::kill(pid_t(play.process.processId()), SIGKILL);
        QVERIFY(play.process.waitForFinished(30000));
        QCOMPARE(play.process.exitStatus(), QProcess::CrashExit);
        const QStringList left = entriesOf(play.halfDoneFolder());
        QCOMPARE(left.filter(temporary).size(), 1);
        // Beside it, the game's other files, which stay.
        QVERIFY(writeFile(play.folder.filePath(QStringLiteral("half-done/picture-2.txt.unreadable")), "kept for a grown-up\n"));
        QVERIFY(writeFile(play.folder.filePath(QStringLiteral("half-done/notes.txt.ABC123")), "a parent's\n"));

        {
            KeptChildPuzzles store{progress::GameFiles(play.folder.path())};
            store.finishKeeping();
        }
        QStringList expected = left.filter(QRegularExpression(QStringLiteral("^picture-1\\.txt$")));
        expected << QStringLiteral("notes.txt.ABC123") << QStringLiteral("picture-2.txt.unreadable");
        expected.sort();
        QCOMPARE(entriesOf(play.halfDoneFolder()), expected);
        if (const std::optional<progress::HalfDonePuzzle> kept = play.kept())
            QVERIFY(homeIn(*kept) < play.home);
    }

    // Whatever sits in a picture's place, choosing it never ends the game
    // and never costs much memory: a picture that cannot be read (cut
    // short, corrupt, claiming more than its data holds) is named in a
    // message, its thumbnail comes back, and another can be chosen. A PNG
    // or GIF under a .jpg name is read by what it is, not by its name: the
    // player gets the puzzle the picture shows, which is what a parent who
    // saved it meant; so does a large camera photo, of which only the part
    // the board shows is decoded at full size.
    void badPictures()
    {
        const QByteArray jpeg = contentOf(sourcePath(QStringLiteral("assets/pictures/3.jpg")));
        const QImage picture = QImage::fromData(jpeg);
        QVERIFY(!picture.isNull());
        QByteArray scrambled = jpeg;
        for (qsizetype i = 700; i < scrambled.size() - 2; i += 7)
            scrambled[i] = char(0xFF - uchar(scrambled[i]));

        enum class Outcome { Message, Works, Either };
        struct Row {
            QString name;
            QByteArray content; // written as "3.jpg"
            bool folder;
            Outcome outcome;
        };
        const QByteArray gif = contentOf(sourcePath(QStringLiteral("assets/design/thumb1.gif")));
        QVERIFY(!QImage::fromData(gif).isNull());
        const QByteArray photo = encoded(cameraPhoto(), "JPEG");
        QVERIFY(photo.size() > 1024 * 1024);
        std::vector<Row> rows = {
            {QStringLiteral("zero bytes"), {}, false, Outcome::Message},
            {QStringLiteral("truncated JPEG"), jpeg.left(jpeg.size() / 2), false, Outcome::Message},
            {QStringLiteral("JPEG cut after its header"), jpeg.left(650), false, Outcome::Message},
            {QStringLiteral("text named .jpg"), "this is not a picture, it is a shopping list\n", false, Outcome::Message},
            {QStringLiteral("PNG named .jpg"), encoded(picture, "PNG"), false, Outcome::Works},
            {QStringLiteral("GIF named .jpg"), gif, false, Outcome::Works},
            {QStringLiteral("camera photo 4000 x 3000"), photo, false, Outcome::Works},
            {QStringLiteral("folder named 3.jpg"), {}, true, Outcome::Message},
            {QStringLiteral("JPEG claiming 40000 x 40000"), jpegClaiming(jpeg, 40000, 40000), false, Outcome::Message},
            {QStringLiteral("JPEG claiming 16000 x 16000"), jpegClaiming(jpeg, 16000, 16000), false, Outcome::Message},
            {QStringLiteral("JPEG with scrambled picture data"), scrambled, false, Outcome::Either},
        };
        for (const auto &[name, content] : damagedJpegs(jpeg)) {
            QVERIFY2(!content.isEmpty(), name);
            rows.push_back({QStringLiteral("JPEG ") + QString::fromLatin1(name), content, false, Outcome::Message});
        }

        for (const Row &row : rows) {
            const QString &name = row.name;
            Harness h;
            h.writeProgress("2\r\n");
            const QString path = h.folder() + QStringLiteral("/3.jpg");
            QVERIFY(QFile::remove(path));
            if (row.folder)
                QVERIFY(QDir().mkdir(path));
            else
                QVERIFY(writeFile(path, row.content));

            GameWindow &game = h.openGame();
            QTest::mouseClick(game.adultButton.widget(), Qt::LeftButton);
            const bool measured = resetPeakMemory();
            if (!measured)
                qWarning("the peak memory cannot be started afresh here: not measured");
            const long peakBefore = peakMemoryKb();
            QTest::mouseClick(game.thumbnails[3].widget(), Qt::LeftButton);
            QVERIFY2(h.ends == 0, qPrintable(name));

            const bool works = row.outcome == Outcome::Works || (row.outcome == Outcome::Either && piecesOf(game) > 0);
            if (row.outcome == Outcome::Either)
                qInfo().noquote() << name << (works ? "is shown as a picture" : "is refused");
            if (works) {
                QVERIFY2(h.messages.isEmpty(), qPrintable(name + QStringLiteral(": ") + h.messages.join(QLatin1Char('|'))));
                QVERIFY2(piecesOf(game) == 25 && game.startButton.isEnabled(), qPrintable(name));
                game.window()->grab(); // and it paints
            } else {
                QVERIFY2(h.messages.size() == 1, qPrintable(name + QStringLiteral(": ") + h.messages.join(QLatin1Char('|'))));
                QVERIFY2(h.messages[0].contains(QDir::toNativeSeparators(path)), qPrintable(name + QStringLiteral(": ") + h.messages[0]));
                QVERIFY2(piecesOf(game) == 0 && game.thumbnails[3].isVisible() && !game.startButton.isEnabled()
                             && game.board.isVisible(),
                         qPrintable(name));
            }
            const long growthKb = peakMemoryKb() - peakBefore;
            qInfo().noquote() << name << "- peak memory grew by" << growthKb << "KiB";
            QVERIFY2(!measured || growthKb <= MemoryBoundKb, qPrintable(name + QStringLiteral(": %1 KiB").arg(growthKb)));

            if (works) {
                // The pieces are cut from the whole picture fitted to the
                // board, as the preview shows it, whatever the file's size.
                const QImage whole = QImage::fromData(row.content).convertToFormat(QImage::Format_ARGB32_Premultiplied);
                const QSize board(int(game.board.innerWidth() / 15), int(game.board.innerHeight() / 15));
                QCOMPARE(QSize(game.preview.picture().pixelWidth(), game.preview.picture().pixelHeight()), board);
                QCOMPARE(QSize(game.board.picture().pixelWidth(), game.board.picture().pixelHeight()), board);
                const QImage fitted = whole.scaled(board, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                const QImage shown = game.board.picture().scaledTo(board).convertToFormat(QImage::Format_ARGB32_Premultiplied);
                const double difference = meanDifference(shown, fitted);
                QVERIFY2(difference <= 6, qPrintable(name + QStringLiteral(": differs by %1 on average").arg(difference)));
            } else {
                // The picture choice is still open: another picture is cut at a click.
                QTest::mouseClick(game.thumbnails[1].widget(), Qt::LeftButton);
                QVERIFY2(piecesOf(game) == 25 && h.messages.size() == 1 && h.ends == 0, qPrintable(name));
            }
            QCOMPARE(game.puzzle().level(), Integer(2));
        }
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestFaults test;
    const int failures = QTest::qExec(&test, argc, argv);
    // 77: ctest shows a check this machine cannot make as skipped.
    return failures == 0 && skippedHere ? 77 : failures;
}

#include "tst_faults.moc"
