// The progress file as a parent's editor or a spoilt disk leaves it: text
// saved with a byte-order mark, as UTF-16 or in full-width digits reads as
// the number it shows; content that gives no level is kept beside the file
// before a save replaces it; and anything but a regular file under the
// name (a link, a folder, a pipe, a socket, a device) is unreadable, is
// never written through or into, and fails the save, left as it was.
#include "platform/Runtime.h"
#include "progress/ProgressFile.h"
#include "platform/core/FileProblem.h"
#include "game/Rules.h"
#include "support/Files.h"
#include "support/LevelReads.h"
#include "support/Unprivileged.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstring>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

// The game's levels.
constexpr progress::LevelRange Levels{rules::lowestLevel, rules::highestLevel};

namespace {

using Outcome = progress::LevelRead::Outcome;

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                  QDir::Name);
}

// A program folder of its own, where the progress file lives, for as long
// as the fixture does.
class ProgramFolder {
public:
    progress::GameFiles files() const { return progress::GameFiles(QDir::toNativeSeparators(m_folder.path())); }
    QString path() const { return m_folder.path(); }
    QString file() const { return m_folder.filePath(QStringLiteral("re.ken")); }
    QString copy() const { return m_folder.filePath(QStringLiteral("re.ken.unreadable")); }

private:
    QTemporaryDir m_folder;
};

QByteArray utf16le(const QString &text)
{
    QByteArray bytes("\xFF\xFE");
    for (const QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

QByteArray utf16be(const QString &text)
{
    QByteArray bytes("\xFE\xFF");
    for (const QChar c : text) {
        bytes.append(char(c.unicode() >> 8));
        bytes.append(char(c.unicode() & 0xFF));
    }
    return bytes;
}

const QByteArray Bom = QByteArrayLiteral("\xEF\xBB\xBF");

// What stands in the file's place, for comparing before and after.
QString standing(const QString &path)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return QStringLiteral("(none)");
    if (S_ISLNK(info.st_mode)) {
        char target[4096];
        const ssize_t n = ::readlink(QFile::encodeName(path).constData(), target, sizeof target);
        return QStringLiteral("link to ") + QFile::decodeName(QByteArray(target, n > 0 ? n : 0));
    }
    if (S_ISDIR(info.st_mode))
        return QStringLiteral("folder: ") + entriesOf(path).join(QLatin1Char(','));
    if (S_ISFIFO(info.st_mode))
        return QStringLiteral("pipe");
    if (S_ISSOCK(info.st_mode))
        return QStringLiteral("socket");
    if (S_ISCHR(info.st_mode))
        return QStringLiteral("device %1").arg(info.st_rdev);
    return QStringLiteral("file: ") + QString::fromLatin1(contentOf(path).toPercentEncoding());
}

// What may stand under the progress file's name.
enum class Kind {
    LinkToLevelBeside,  // a link to a file holding 5 in the same folder
    LinkToFileOutside,  // a link to a file elsewhere, as to /etc/passwd
    DanglingLink,       // a link to nothing
    LinkToFolder,       // a link to a folder
    Folder,             // a folder with a file in it
    Pipe,               // a named pipe nobody writes to
    Socket,             // a socket
    Device,             // a character device (/dev/null's numbers)
};

// Puts `kind` at path; `outside` is a folder away from the progress folder.
// Empty when done, else what went wrong.
QString put(Kind kind, const QString &path, const QString &outside)
{
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
    case Kind::LinkToLevelBeside: {
        const QString target = QFileInfo(path).absolutePath() + QStringLiteral("/level");
        if (!writeFile(target, "5\r\n"))
            return QStringLiteral("no target");
        return QFile::link(target, path) ? QString() : QStringLiteral("no link");
    }
    case Kind::LinkToFileOutside: {
        const QString target = outside + QStringLiteral("/passwd");
        if (!writeFile(target, "root:x:0:0:root:/root:/bin/bash\n"))
            return QStringLiteral("no target");
        return QFile::link(target, path) ? QString() : QStringLiteral("no link");
    }
    case Kind::DanglingLink:
        return QFile::link(outside + QStringLiteral("/nothing"), path) ? QString() : QStringLiteral("no link");
    case Kind::LinkToFolder:
        return QFile::link(outside, path) ? QString() : QStringLiteral("no link");
    case Kind::Folder:
        if (!QDir().mkdir(path) || !writeFile(path + QStringLiteral("/inside"), "kept"))
            return QStringLiteral("no folder");
        return {};
    case Kind::Pipe:
        return ::mkfifo(name.constData(), 0644) == 0 ? QString() : QStringLiteral("no pipe");
    case Kind::Socket: {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (name.size() >= qsizetype(sizeof address.sun_path))
            return QStringLiteral("path too long for a socket");
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const bool bound = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
        ::close(fd);
        return bound ? QString() : QStringLiteral("no socket");
    }
    case Kind::Device:
        return ::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0 ? QString() : QStringLiteral("skip");
    }
    return QStringLiteral("?");
}

} // namespace

Q_DECLARE_METATYPE(Kind)

class TestProgressFileKinds : public QObject {
    Q_OBJECT

private slots:
    // The names the program gives itself: its own data folder is named so.
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("tanapiko"));
        QCoreApplication::setOrganizationName(QStringLiteral("tanapiko"));
    }

    // What an editor may have made of the file, and what it reads as.
    // `level` -1: unreadable.
    void editorText_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("level");
        const auto row = [](const char *name, const QByteArray &content, int level) {
            QTest::newRow(name) << content << level;
        };
        row("UTF-8 with a mark", Bom + "7\r\n", 7);
        row("UTF-8 with a mark, no line end", Bom + "3", 3);
        row("UTF-8 with a mark, blanks", Bom + " 4 \r\n", 4);
        row("UTF-16 LE with its mark", utf16le(QStringLiteral("7\r\n")), 7);
        row("UTF-16 BE with its mark", utf16be(QStringLiteral("7\r\n")), 7);
        row("UTF-16 LE, two items", utf16le(QStringLiteral("2,9\r\n")), 2);
        row("UTF-16 BE, a fraction", utf16be(QStringLiteral("5.6")), 6);
        row("full-width 7", QStringLiteral("７\r\n").toUtf8(), 7);
        row("full-width with a mark", Bom + QStringLiteral("３").toUtf8(), 3);
        row("full-width in UTF-16 LE", utf16le(QStringLiteral("６\r\n")), 6);
        row("full-width in UTF-16 BE", utf16be(QStringLiteral("１")), 1);
        row("full-width between ideographic spaces", QStringLiteral("　５　\r\n").toUtf8(), 5);
        row("full-width fraction", QStringLiteral("４．６").toUtf8(), 5);
        row("full-width sign", QStringLiteral("＋２").toUtf8(), 2);
        row("full-width minus zero", QStringLiteral("－０").toUtf8(), 0);
        row("full-width comma", QStringLiteral("４，９").toUtf8(), 4);
        row("full-width leading zero", QStringLiteral("０７").toUtf8(), 7);
        row("half and full width mixed", QStringLiteral("1７").toUtf8(), -1); // 17
        // Still no level.
        row("UTF-16 LE of 8", utf16le(QStringLiteral("8\r\n")), -1);
        row("full-width 9", QStringLiteral("９").toUtf8(), -1);
        row("full-width minus one", QStringLiteral("－１").toUtf8(), -1);
        row("UTF-16 LE without its mark", QByteArray("7\0\r\0\n\0", 6), -1);
        row("UTF-8 mark and letters", Bom + "abc", -1);
        row("mark after the number", "7" + Bom, -1);
        row("full-width letters", QStringLiteral("ＡＢ").toUtf8(), -1);
        row("UTF-32 LE with its mark", QByteArray("\xFF\xFE\0\0\x37\0\0\0", 8), -1);
        row("UTF-16 LE mark alone", QByteArray("\xFF\xFE"), -1);
        row("UTF-16 LE, odd byte", QByteArray("\xFF\xFE\x37", 3), -1);
        row("a cut full-width digit", QByteArray("\xEF\xBC"), -1);
    }
    void editorText()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, level);
        ProgramFolder folder;
        QVERIFY(writeFile(folder.file(), content));
        const progress::LevelRead read = progress::readLevel(folder.files(), Levels);
        QCOMPARE(nameOf(read.outcome), nameOf(level >= 0 ? Outcome::Read : Outcome::Unreadable));
        if (level >= 0)
            QCOMPARE(int(read.level), level);
        QCOMPARE(read.reason.isEmpty(), level >= 0);
        QCOMPARE(contentOf(folder.file()), content);

        // A save of a lower level leaves a file holding a level as it is:
        // the 7 a parent wrote in UTF-16 is not lost to a 1.
        if (level > 0) {
            const progress::LevelWrite write = progress::writeLevel(folder.files(), platform::Integer(level - 1), Levels);
            QVERIFY(write.written);
            QCOMPARE(int(write.kept), level);
            QCOMPARE(contentOf(folder.file()), content);
            QCOMPARE(entriesOf(folder.path()), QStringList{QStringLiteral("re.ken")});
        }
    }

    // A save over content that gives no level keeps that content, whole,
    // in re.ken.unreadable beside the file, then writes the level as the
    // game always writes it. The next such save keeps the newest content.
    // An empty file holds nothing to keep.
    void unreadableContentIsKept_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("later"); // unreadable content found at the next save
        QTest::addColumn<bool>("kept");
        const QByteArray longJunk = QByteArray(100000, 'z') + "\r\n7\r\n";
        QTest::newRow("letters") << QByteArray("abc\r\n") << QByteArray("def") << true;
        QTest::newRow("8") << QByteArray("8\r\n") << QByteArray("9\r\n") << true;
        QTest::newRow("-1") << QByteArray("-1\r\n") << QByteArray("-2") << true;
        QTest::newRow("7.5 rounds to 8") << QByteArray("7.5") << QByteArray("8.5") << true;
        QTest::newRow("largest") << QByteArray("32767\r\n") << QByteArray("abc") << true;
        QTest::newRow("UTF-16 of 9") << utf16le(QStringLiteral("9\r\n")) << QByteArray("x") << true;
        QTest::newRow("line end only") << QByteArray("\r\n") << QByteArray("  ") << true;
        QTest::newRow("binary junk") << QByteArray::fromHex("00ff1389504e471a0007") << QByteArray("\0", 1) << true;
        QTest::newRow("longer than is read") << longJunk << QByteArray(70000, 'y') << true;
        QTest::newRow("empty") << QByteArray() << QByteArray() << false;
    }
    void unreadableContentIsKept()
    {
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, later);
        QFETCH(bool, kept);
        ProgramFolder folder;
        QVERIFY(writeFile(folder.file(), content));
        QCOMPARE(nameOf(progress::readLevel(folder.files(), Levels).outcome), nameOf(Outcome::Unreadable));

        progress::LevelWrite write = progress::writeLevel(folder.files(), 2, Levels);
        QVERIFY2(write.written, qPrintable(write.reason));
        QCOMPARE(int(write.kept), 2);
        QCOMPARE(contentOf(folder.file()), QByteArray("2\r\n"));
        const QStringList both{QStringLiteral("re.ken"), QStringLiteral("re.ken.unreadable")};
        QCOMPARE(entriesOf(folder.path()), kept ? both : QStringList{QStringLiteral("re.ken")});
        if (kept)
            QCOMPARE(contentOf(folder.copy()), content);

        // The next one replaces the older copy.
        QVERIFY(writeFile(folder.file(), later));
        write = progress::writeLevel(folder.files(), 3, Levels);
        QVERIFY2(write.written, qPrintable(write.reason));
        QCOMPARE(contentOf(folder.file()), QByteArray("3\r\n"));
        QCOMPARE(entriesOf(folder.path()), kept ? both : QStringList{QStringLiteral("re.ken")});
        if (kept)
            QCOMPARE(contentOf(folder.copy()), later);

        // A file holding a level is replaced without a copy: the copy
        // stays the one a parent may still want.
        write = progress::writeLevel(folder.files(), 4, Levels);
        QVERIFY(write.written);
        QCOMPARE(contentOf(folder.file()), QByteArray("4\r\n"));
        if (kept)
            QCOMPARE(contentOf(folder.copy()), later);
    }

    // When the copy cannot be made, nothing is replaced: the save fails
    // with the reason, and the parent's content is still in re.ken.
    void noCopyNoSave_data()
    {
        QTest::addColumn<Kind>("inTheCopysWay");
        QTest::newRow("a folder") << Kind::Folder;
        QTest::newRow("a link to a file elsewhere") << Kind::LinkToFileOutside;
        QTest::newRow("a dangling link") << Kind::DanglingLink;
        QTest::newRow("a pipe") << Kind::Pipe;
    }
    void noCopyNoSave()
    {
        QFETCH(Kind, inTheCopysWay);
        ProgramFolder folder;
        QTemporaryDir outside;
        QVERIFY(writeFile(folder.file(), "seven\r\n"));
        const QString wrong = put(inTheCopysWay, folder.copy(), outside.path());
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        const QString copyBefore = standing(folder.copy());
        const QStringList outsideBefore = entriesOf(outside.path());
        const QByteArray outsideFile = contentOf(outside.filePath(QStringLiteral("passwd")));

        const progress::LevelWrite write = progress::writeLevel(folder.files(), 3, Levels);
        QVERIFY(!write.written);
        QVERIFY(write.reason.contains(QStringLiteral("re.ken.unreadable")));
        QCOMPARE(write.path, QDir::toNativeSeparators(folder.file()));
        QCOMPARE(contentOf(folder.file()), QByteArray("seven\r\n"));
        QCOMPARE(standing(folder.copy()), copyBefore);
        QCOMPARE(entriesOf(outside.path()), outsideBefore);
        QCOMPARE(contentOf(outside.filePath(QStringLiteral("passwd"))), outsideFile);
        QCOMPARE(entriesOf(folder.path()), (QStringList{QStringLiteral("re.ken"), QStringLiteral("re.ken.unreadable")}));
    }

    // Anything but a regular file under the name: read as unreadable, with
    // what it is, without following a link or waiting on a pipe; a save
    // fails with the same reason and leaves it, and whatever a link points
    // to, byte for byte as it was. Each case runs in a child that an alarm
    // ends, so a read that waits fails instead of hanging the test.
    void notARegularFile_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("reason");
        const QString link = QStringLiteral("通常のファイルではありません（シンボリックリンク）。");
        QTest::newRow("link to a level beside it") << Kind::LinkToLevelBeside << link;
        QTest::newRow("link to a file elsewhere") << Kind::LinkToFileOutside << link;
        QTest::newRow("dangling link") << Kind::DanglingLink << link;
        QTest::newRow("link to a folder") << Kind::LinkToFolder << link;
        QTest::newRow("folder") << Kind::Folder << QStringLiteral("通常のファイルではありません（フォルダ）。");
        QTest::newRow("named pipe") << Kind::Pipe << QStringLiteral("通常のファイルではありません（名前付きパイプ）。");
        QTest::newRow("socket") << Kind::Socket << QStringLiteral("通常のファイルではありません（ソケット）。");
        QTest::newRow("device") << Kind::Device << QStringLiteral("通常のファイルではありません（デバイス）。");
    }
    void notARegularFile()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, reason);
        ProgramFolder folder;
        QTemporaryDir outside;
        const QString wrong = put(kind, folder.file(), outside.path());
        if (wrong == QLatin1String("skip"))
            QSKIP("no device can be made here (that needs root)");
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        const QString before = standing(folder.file());
        const QStringList entriesBefore = entriesOf(folder.path());
        const QStringList outsideBefore = entriesOf(outside.path());
        const QByteArray outsideFile = contentOf(outside.filePath(QStringLiteral("passwd")));
        const QByteArray besideFile = contentOf(folder.path() + QStringLiteral("/level"));

        const auto report = inChild(false, NobodyId, [&] {
            ::alarm(20);
            const progress::LevelRead read = progress::readLevel(folder.files(), Levels);
            const progress::LevelWrite write = progress::writeLevel(folder.files(), 4, Levels);
            return reportLine(QStringLiteral("read"), nameOf(read.outcome))
                   + reportLine(QStringLiteral("readPath"), read.path)
                   + reportLine(QStringLiteral("readReason"), read.reason)
                   + reportLine(QStringLiteral("written"), write.written ? QStringLiteral("yes") : QStringLiteral("no"))
                   + reportLine(QStringLiteral("writePath"), write.path)
                   + reportLine(QStringLiteral("writeReason"), write.reason);
        });
        QCOMPARE(report.value(QStringLiteral("exit")), QStringLiteral("0"));
        QCOMPARE(report.value(QStringLiteral("read")), nameOf(Outcome::Unreadable));
        QCOMPARE(report.value(QStringLiteral("readPath")), QDir::toNativeSeparators(folder.file()));
        QCOMPARE(report.value(QStringLiteral("readReason")), reason);
        QCOMPARE(report.value(QStringLiteral("written")), QStringLiteral("no"));
        QCOMPARE(report.value(QStringLiteral("writePath")), QDir::toNativeSeparators(folder.file()));
        QCOMPARE(report.value(QStringLiteral("writeReason")), reason);

        QCOMPARE(standing(folder.file()), before);
        QCOMPARE(entriesOf(folder.path()), entriesBefore);
        QCOMPARE(entriesOf(outside.path()), outsideBefore);
        QCOMPARE(contentOf(outside.filePath(QStringLiteral("passwd"))), outsideFile);
        QCOMPARE(contentOf(folder.path() + QStringLiteral("/level")), besideFile);
    }

    // An installed copy (its folder closed to the player) keeps the
    // progress in the player's own data folder. A link to nowhere there is
    // that player's progress file all the same: unreadable, not passed
    // over for the old file beside the program, and never written through.
    void danglingLinkInOwnFolder()
    {
        ProgramFolder folder;
        QTemporaryDir data;
        QVERIFY(writeFile(folder.file(), "3\r\n"));
        const QString own = data.filePath(QStringLiteral("tanapiko/tanapiko/re.ken"));
        QVERIFY(QDir().mkpath(QFileInfo(own).absolutePath()));
        QVERIFY(QFile::link(data.filePath(QStringLiteral("nowhere")), own));
        const QByteArray programFolder = QFile::encodeName(folder.path());
        QCOMPARE(::chmod(programFolder.constData(), 0555), 0);
        for (const QString &path : {data.path(), data.filePath(QStringLiteral("tanapiko")), QFileInfo(own).absolutePath()})
            QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0777), 0);
        const auto report = inChild(true, NobodyId, [&] {
            if (!QFileInfo::exists(folder.file()))
                return reportLine(QStringLiteral("setup"), QStringLiteral("out of reach"));
            qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
            const progress::LevelRead read = progress::readLevel(folder.files(), Levels);
            const progress::LevelWrite write = progress::writeLevel(folder.files(), 4, Levels);
            return reportLine(QStringLiteral("read"), nameOf(read.outcome)) + reportLine(QStringLiteral("path"), read.path)
                   + reportLine(QStringLiteral("written"), write.written ? QStringLiteral("yes") : QStringLiteral("no"))
                   + reportLine(QStringLiteral("writePath"), write.path);
        });
        ::chmod(programFolder.constData(), 0700);
        if (report.value(QStringLiteral("setup")) == QLatin1String("out of reach"))
            QSKIP("the temporary folder's parents are closed to the unprivileged user");
        QCOMPARE(report.value(QStringLiteral("exit")), QStringLiteral("0"));
        QCOMPARE(report.value(QStringLiteral("read")), nameOf(Outcome::Unreadable));
        QCOMPARE(report.value(QStringLiteral("path")), QDir::toNativeSeparators(own));
        QCOMPARE(report.value(QStringLiteral("written")), QStringLiteral("no"));
        QCOMPARE(report.value(QStringLiteral("writePath")), QDir::toNativeSeparators(own));
        QVERIFY(QFileInfo(own).isSymLink());
        QVERIFY(!QFileInfo::exists(data.filePath(QStringLiteral("nowhere"))));
        QCOMPARE(contentOf(folder.file()), QByteArray("3\r\n"));
    }

    // What the system says of a failed save reaches the family in the
    // game's own words, in their language, not the system's English.
    void failedSaveIsToldInTheGamesWords_data()
    {
        QTest::addColumn<bool>("diskFull");
        QTest::addColumn<int>("problem");
        QTest::newRow("file the player may not write") << false << int(platform::FileProblem::NoPermission);
        QTest::newRow("disk full") << true << int(platform::FileProblem::DiskFull);
    }
    void failedSaveIsToldInTheGamesWords()
    {
        QFETCH(bool, diskFull);
        QFETCH(int, problem);
        ProgramFolder folder;
        const QByteArray programFolder = QFile::encodeName(folder.path());
        bool mounted = false;
        auto unmount = qScopeGuard([&] {
            if (mounted)
                ::umount2(programFolder.constData(), MNT_DETACH);
        });
        if (diskFull) {
            if (::geteuid() != 0)
                QSKIP("mounting a small disk needs root");
            if (::mount("tanapiko-full", programFolder.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0700") != 0)
                QSKIP("cannot mount a small disk here");
            mounted = true;
            QVERIFY(writeFile(folder.file(), "2\r\n"));
            QFile filler(folder.path() + QStringLiteral("/filler"));
            QVERIFY(filler.open(QIODevice::WriteOnly));
            const QByteArray block(1024, 'x');
            while (filler.write(block) == block.size() && filler.flush()) {
            }
        } else {
            QVERIFY(writeFile(folder.file(), "2\r\n"));
            QCOMPARE(::chmod(programFolder.constData(), 0777), 0);
            QCOMPARE(::chmod(QFile::encodeName(folder.file()).constData(), 0444), 0);
        }
        const auto report = inChild(!diskFull, NobodyId, [&] {
            if (!QFileInfo::exists(folder.file()))
                return reportLine(QStringLiteral("setup"), QStringLiteral("out of reach"));
            const progress::LevelWrite write = progress::writeLevel(folder.files(), 4, Levels);
            return reportLine(QStringLiteral("written"), write.written ? QStringLiteral("yes") : QStringLiteral("no"))
                   + reportLine(QStringLiteral("path"), write.path) + reportLine(QStringLiteral("reason"), write.reason);
        });
        if (report.value(QStringLiteral("setup")) == QLatin1String("out of reach"))
            QSKIP("the temporary folder's parents are closed to the unprivileged user");
        QCOMPARE(report.value(QStringLiteral("exit")), QStringLiteral("0"));
        QCOMPARE(report.value(QStringLiteral("written")), QStringLiteral("no"));
        QCOMPARE(report.value(QStringLiteral("path")), QDir::toNativeSeparators(folder.file()));
        QCOMPARE(report.value(QStringLiteral("reason")), platform::fileProblemText(platform::FileProblem(problem)));
        QCOMPARE(contentOf(folder.file()), QByteArray("2\r\n"));
    }

    // A save gives the file the permissions it had; a new file gets the
    // usual ones.
    void saveKeepsPermissions()
    {
        ProgramFolder folder;
        const QByteArray name = QFile::encodeName(folder.file());
        QVERIFY(progress::writeLevel(folder.files(), 1, Levels).written);
        struct stat info {};
        QCOMPARE(::stat(name.constData(), &info), 0);
        const mode_t mask = ::umask(0);
        ::umask(mask);
        QCOMPARE(info.st_mode & 0777, 0666 & ~mask);

        QCOMPARE(::chmod(name.constData(), 0640), 0);
        QVERIFY(progress::writeLevel(folder.files(), 2, Levels).written);
        QCOMPARE(::stat(name.constData(), &info), 0);
        QCOMPARE(info.st_mode & 0777, mode_t(0640));
        QCOMPARE(contentOf(folder.file()), QByteArray("2\r\n"));

        QVERIFY(writeFile(folder.file(), "junk"));
        QVERIFY(progress::writeLevel(folder.files(), 3, Levels).written);
        QCOMPARE(::stat(QFile::encodeName(folder.copy()).constData(), &info), 0);
        QCOMPARE(info.st_mode & 0777, mode_t(0640));
    }
};

QTEST_MAIN(TestProgressFileKinds)
#include "tst_progress_file_kinds.moc"
