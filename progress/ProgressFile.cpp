#include "ProgressFile.h"
#include "AtomicFile.h"
#include "LevelText.h"
#include "platform/core/FileProblem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QSaveFile>
#endif

namespace progress {

namespace {

// Where a save keeps content that held no level before it replaces it.
QString unreadableCopyOf(const QString &path)
{
    return path + QStringLiteral(".unreadable");
}

// What stands under the file's name, looked at without following a link.
enum class Kind { Missing, Regular, Link, Folder, Pipe, Socket, Device, Other, Unknown };

// Why a save or a read does not touch what stands there.
QString notAFile(Kind kind)
{
    switch (kind) {
    case Kind::Link:
        return QCoreApplication::translate("progress", "通常のファイルではありません（シンボリックリンク）。");
    case Kind::Folder:
        return QCoreApplication::translate("progress", "通常のファイルではありません（フォルダ）。");
    case Kind::Pipe:
        return QCoreApplication::translate("progress", "通常のファイルではありません（名前付きパイプ）。");
    case Kind::Socket:
        return QCoreApplication::translate("progress", "通常のファイルではありません（ソケット）。");
    case Kind::Device:
        return QCoreApplication::translate("progress", "通常のファイルではありません（デバイス）。");
    default:
        return QCoreApplication::translate("progress", "通常のファイルではありません。");
    }
}

} // namespace

QString outOfRangeReason(platform::Integer level, LevelRange range)
{
    return QCoreApplication::translate("progress", "レベル %1 は %2 から %3 までの数ではありません。")
        .arg(level)
        .arg(range.lowest)
        .arg(range.highest);
}

namespace {

// What stands under the name and, for a regular file, what reading it
// gave (or why it could not be read), its size and permission bits.
struct Examined {
    Kind kind = Kind::Missing;
    LevelRead read;
    qint64 size = 0;
    int mode = -1; // its permission bits
};

void judgeContent(Examined &examined, const QByteArray &content, LevelRange range)
{
    LevelRead &read = examined.read;
    const std::optional<platform::Integer> level = parseLevelText(content);
    if (!level) {
        read.reason = QCoreApplication::translate("progress", "数が書かれていません。");
        return;
    }
    // A level no game writes would offer no picture at all.
    if (*level < range.lowest || *level > range.highest) {
        read.reason = outOfRangeReason(*level, range);
        return;
    }
    read.outcome = LevelRead::Outcome::Read;
    read.level = *level;
}

#ifdef Q_OS_UNIX

// What the system said, in the game's own words.
QString systemReason(int error)
{
    const platform::FileProblem problem = platform::fileProblemOf(error);
    return platform::fileProblemText(problem == platform::FileProblem::None ? platform::FileProblem::Other : problem);
}

Kind kindOf(mode_t mode)
{
    if (S_ISREG(mode))
        return Kind::Regular;
    if (S_ISLNK(mode))
        return Kind::Link;
    if (S_ISDIR(mode))
        return Kind::Folder;
    if (S_ISFIFO(mode))
        return Kind::Pipe;
    if (S_ISSOCK(mode))
        return Kind::Socket;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return Kind::Device;
    return Kind::Other;
}

// What stands at path, and (through `error`) why that cannot be told.
Kind standingAt(const QByteArray &path, struct stat *info, int *error)
{
    if (::lstat(path.constData(), info) == 0)
        return kindOf(info->st_mode);
    *error = errno;
    return errno == ENOENT || errno == ENOTDIR ? Kind::Missing : Kind::Unknown;
}

// Opens the regular file `seen` at path for reading, never a link, never
// anything swapped in since it was looked at, never waiting on a pipe.
int openSeenFile(const QByteArray &path, const struct stat &seen, QString *reason)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *reason = errno == ELOOP ? notAFile(Kind::Link) : systemReason(errno);
        return -1;
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_dev != seen.st_dev
        || opened.st_ino != seen.st_ino) {
        ::close(fd);
        *reason = QCoreApplication::translate("progress", "読んでいる間にファイルが入れ替わりました。");
        return -1;
    }
    return fd;
}

// Reads up to `limit` bytes from the start; false with the reason on an error.
bool readStart(int fd, qsizetype limit, QByteArray *content, QString *reason)
{
    content->resize(limit);
    qsizetype done = 0;
    while (done < limit) {
        const ssize_t n = ::read(fd, content->data() + done, size_t(limit - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            *reason = systemReason(errno);
            return false;
        }
        if (n == 0)
            break;
        done += n;
    }
    content->resize(done);
    return true;
}

// A file its owner made read-only is left alone, as by an editor.
bool mayReplace(const QString &path, QString *reason)
{
    if (::access(QFile::encodeName(path).constData(), W_OK) == 0)
        return true;
    *reason = systemReason(errno);
    return false;
}

Examined examine(const QString &path, LevelRange range)
{
    Examined examined;
    examined.read.path = path;
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    int error = 0;
    examined.kind = standingAt(name, &info, &error);
    if (examined.kind == Kind::Missing)
        return examined;
    LevelRead &read = examined.read;
    read.outcome = LevelRead::Outcome::Unreadable;
    if (examined.kind == Kind::Unknown) {
        read.reason = systemReason(error);
        return examined;
    }
    if (examined.kind != Kind::Regular) {
        read.reason = notAFile(examined.kind);
        return examined;
    }
    examined.size = info.st_size;
    examined.mode = info.st_mode & 07777;
    const int fd = openSeenFile(name, info, &read.reason);
    if (fd < 0)
        return examined;
    QByteArray content;
    const bool whole = readStart(fd, MaxLevelFileRead, &content, &read.reason);
    ::close(fd);
    if (whole)
        judgeContent(examined, content, range);
    return examined;
}

// Gives `path` new content in one step: written beside it under a
// temporary name, put on the disk, then renamed over it, so a full disk or
// a crash never leaves it empty or half written. The rename replaces a
// name, never follows it, and only a regular file (or nothing) is
// replaced. `mode`: the new file's permission bits, -1 for a new file's
// usual ones. `fill` writes the content; false (with errno) when it fails.
struct Replaced {
    bool done = false;
    QString reason;
};
template <class Fill>
Replaced replaceFile(const QString &path, int mode, Fill fill)
{
    Replaced replaced;
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    int error = 0;
    const Kind kind = standingAt(name, &info, &error);
    if (kind == Kind::Unknown) {
        replaced.reason = systemReason(error);
        return replaced;
    }
    if (kind != Kind::Missing && kind != Kind::Regular) {
        replaced.reason = notAFile(kind);
        return replaced;
    }
    if (kind == Kind::Regular && !mayReplace(path, &replaced.reason))
        return replaced;

    error = replaceInOneStep(path, mode, fill);
    if (error != 0) {
        replaced.reason = systemReason(error);
        return replaced;
    }
    replaced.done = true;
    return replaced;
}

Replaced writeText(const QString &path, int mode, const QByteArray &text)
{
    return replaceFile(path, mode, [&](int fd) { return writeAll(fd, text.constData(), text.size()); });
}

// Keeps a copy of the regular file at path, whole, beside it: the newest
// replaces an older copy in one step. The copy stays writable for its
// owner, so that the next copy may replace it.
Replaced keepCopy(const QString &path, int mode)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    int error = 0;
    if (standingAt(name, &info, &error) != Kind::Regular)
        return {false, error != 0 ? systemReason(error) : notAFile(Kind::Other)};
    QString reason;
    const int source = openSeenFile(name, info, &reason);
    if (source < 0)
        return {false, reason};
    Replaced copied = replaceFile(unreadableCopyOf(path), (mode | 0600) & 0666, [&](int fd) {
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::read(source, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                return false;
            if (n == 0)
                return true;
            if (!writeAll(fd, buffer, n))
                return false;
        }
    });
    ::close(source);
    return copied;
}

#else

// What Qt's file said, in the game's own words.
QString systemReason(QFileDevice::FileError error)
{
    const platform::FileProblem problem = platform::fileProblemOf(error);
    return platform::fileProblemText(problem == platform::FileProblem::None ? platform::FileProblem::Other : problem);
}

// Elsewhere: Qt's own file functions, with the same rules.
Examined examine(const QString &path, LevelRange range)
{
    Examined examined;
    examined.read.path = path;
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return examined;
    LevelRead &read = examined.read;
    read.outcome = LevelRead::Outcome::Unreadable;
    examined.kind = info.isSymLink() ? Kind::Link
                    : info.isDir()   ? Kind::Folder
                    : info.isFile()  ? Kind::Regular
                                     : Kind::Other;
    if (examined.kind != Kind::Regular) {
        read.reason = notAFile(examined.kind);
        return examined;
    }
    examined.size = info.size();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        read.reason = systemReason(file.error());
        return examined;
    }
    const QByteArray content = file.read(MaxLevelFileRead);
    if (file.error() != QFileDevice::NoError) {
        read.reason = systemReason(file.error());
        return examined;
    }
    judgeContent(examined, content, range);
    return examined;
}

struct Replaced {
    bool done = false;
    QString reason;
};

bool mayReplace(const QString &path, QString *reason)
{
    if (QFileInfo(path).isWritable())
        return true;
    *reason = QCoreApplication::translate("progress", "書きこみが許されていません。");
    return false;
}

Replaced writeText(const QString &path, int, const QByteArray &text)
{
    const QFileInfo info(path);
    if (info.isSymLink() || (info.exists() && !info.isFile()))
        return {false, notAFile(info.isSymLink() ? Kind::Link : info.isDir() ? Kind::Folder : Kind::Other)};
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit())
        return {true, {}};
    const QString reason = systemReason(file.error());
    file.cancelWriting();
    return {false, reason};
}

Replaced keepCopy(const QString &path, int mode)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {false, systemReason(file.error())};
    return writeText(unreadableCopyOf(path), mode, file.readAll());
}

#endif

} // namespace

LevelRead readLevel(const GameFiles &files, LevelRange range)
{
    return examine(files.progressFileToRead(), range).read;
}

LevelWrite writeLevel(const GameFiles &files, platform::Integer level, LevelRange range)
{
    LevelWrite write;
    write.path = files.progressFile();
    const Examined before = examine(write.path, range);
    // Never through a link, never into a folder, a pipe or a device.
    if (before.kind != Kind::Missing && before.kind != Kind::Regular) {
        write.reason = before.read.reason;
        return write;
    }
    const LevelRead &held = before.read;
    if (held.outcome == LevelRead::Outcome::Read && held.level > level) {
        write.written = true;
        write.kept = held.level;
        return write;
    }
    if (before.kind == Kind::Regular && !mayReplace(write.path, &write.reason))
        return write;
    // What a parent wrote that gives no level is kept beside the file
    // before the level replaces it; if it cannot be kept, nothing is replaced.
    if (held.outcome == LevelRead::Outcome::Unreadable && before.size > 0) {
        const Replaced kept = keepCopy(write.path, before.mode);
        if (!kept.done) {
            write.reason = QCoreApplication::translate("progress", "読めなかった中身を %1 に残せないため、書きかえませんでした：%2")
                               .arg(unreadableCopyOf(QFileInfo(write.path).fileName()), kept.reason);
            return write;
        }
    }

    QDir().mkpath(QFileInfo(write.path).absolutePath());
    const Replaced saved = writeText(write.path, before.kind == Kind::Regular ? before.mode : -1, levelText(level));
    if (!saved.done) {
        write.reason = saved.reason;
        return write;
    }
    write.written = true;
    write.kept = level;
    return write;
}

} // namespace progress
