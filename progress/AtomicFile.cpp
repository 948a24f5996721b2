/*
 * Replaces a file's whole content so that readers see either the old bytes or the new. On Unix the
 * new content goes to a randomly named sibling opened exclusively, is synced, and is then renamed
 * over the target; the folder is synced afterwards so that the rename lasts. Elsewhere QSaveFile
 * is used instead. Both paths refuse any target that exists but is not a regular file, links
 * included, and failures come back as a readable reason.
 */
#include "AtomicFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QSaveFile>
#endif

namespace progress {

#ifdef Q_OS_UNIX

namespace {
QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}
} // namespace

bool writeAll(int fd, const char *data, qsizetype size)
{
    // Loops because write may take only part of the buffer; EINTR retries, and a zero-byte write
    // is reported as EIO so that callers always find errno set.
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

Standing standingAt(const QString &path)
{
    struct stat info {};
    // lstat rather than stat, so that a link is seen as a link and not as its target; a missing
    // folder on the way counts as missing.
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? Standing::Missing : Standing::Other;
    if (S_ISREG(info.st_mode))
        return Standing::RegularFile;
    return S_ISLNK(info.st_mode) ? Standing::Link : Standing::Other;
}

int replaceInOneStep(const QString &path, int mode, const std::function<bool(int fd)> &fill)
{
    const QByteArray name = QFile::encodeName(path);
    static const char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray temporary;
    int fd = -1;
    // Up to 100 names are tried; only a name already taken earns another try, and any other error
    // ends the loop at once.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = name + '.';
        for (int i = 0; i < 6; ++i)
            temporary += Letters[QRandomGenerator::global()->bounded(int(sizeof Letters - 1))];
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                    mode >= 0 ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST)
            return errno;
    }
    if (fd < 0)
        return EEXIST;
    bool ok = (mode < 0 || ::fchmod(fd, mode_t(mode)) == 0) && fill(fd) && ::fsync(fd) == 0;
    // errno is read right away, before close or unlink can change it.
    int error = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    // The rename replaces the name itself: a link put there meanwhile is
    // replaced, never followed.
    if (ok && ::rename(temporary.constData(), name.constData()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temporary.constData());
        // A failing fill that left errno at zero still reports an error.
        return error != 0 ? error : EIO;
    }
    // The rename itself lasts once the folder is on the disk too.
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int folderFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return 0;
}

FileReplacement replaceFileContent(const QString &path, const QByteArray &content)
{
    const Standing standing = standingAt(path);
    if (standing != Standing::Missing && standing != Standing::RegularFile)
        return {false, QCoreApplication::translate("progress", "通常のファイルではありません。")};
    const int error = replaceInOneStep(path, -1, [&](int fd) { return writeAll(fd, content.constData(), content.size()); });
    if (error != 0)
        return {false, systemReason(error)};
    return {true, {}};
}

#else

Standing standingAt(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink())
        return Standing::Link;
    if (!info.exists())
        return Standing::Missing;
    return info.isFile() ? Standing::RegularFile : Standing::Other;
}

FileReplacement replaceFileContent(const QString &path, const QByteArray &content)
{
    const Standing standing = standingAt(path);
    if (standing != Standing::Missing && standing != Standing::RegularFile)
        return {false, QCoreApplication::translate("progress", "通常のファイルではありません。")};
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit())
        return {true, {}};
    const QString reason = file.errorString();
    file.cancelWriting();
    return {false, reason};
}

#endif

} // namespace progress
