/*
 * Reads a photo into memory after checking what the path is. On Unix it uses stat on the name,
 * then fstat on the opened descriptor, and reads to the end of the file under the size limit.
 * Elsewhere it goes through QFileInfo and QFile and refuses sequential devices. Each failure
 * becomes a Refusal, with the system's FileProblem where errno or QFile gave one.
 */
#include "PhotoFile.h"
#include "AlbumRules.h"
#include "platform/core/FileNames.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace album {

namespace {

PhotoFile refused(Refusal refusal, platform::FileProblem problem = platform::FileProblem::None)
{
    return {QByteArray(), refusal, problem};
}

#ifdef Q_OS_UNIX
// The check by name can be outrun: the path may be swapped for a FIFO in
// between. Opening without blocking and asking the open file settles it.
PhotoFile readOpenedFile(int fd)
{
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return refused(Refusal::Vanished, platform::fileProblemOf(errno));
    if (!S_ISREG(status.st_mode))
        return refused(Refusal::NotAFile);
    if (status.st_size > rules::MaxFileBytes)
        return refused(Refusal::FileTooBig);

    // Read to the end, whatever the size said: the file may be growing.
    PhotoFile photo;
    // One byte past the stated size, so a file of exactly that size ends on a zero read without
    // any resize.
    photo.bytes.resize(qsizetype(status.st_size) + 1);
    qsizetype filled = 0;
    for (;;) {
        if (filled == photo.bytes.size()) {
            if (filled > rules::MaxFileBytes)
                return refused(Refusal::FileTooBig);
            // Grows by doubling plus 4096, capped at one byte over the limit; filling that cap is
            // refused above. A zero-size file starts at 1 byte and grows to 4098.
            photo.bytes.resize(std::min<qsizetype>(filled * 2 + 4096, rules::MaxFileBytes + 1));
        }
        const ssize_t got = ::read(fd, photo.bytes.data() + filled, size_t(photo.bytes.size() - filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return refused(Refusal::Vanished, platform::fileProblemOf(errno));
        if (got == 0)
            break;
        filled += got;
    }
    photo.bytes.resize(filled);
    return photo;
}
#endif

} // namespace

PhotoFile readPhotoFile(const QString &path)
{
#ifdef Q_OS_UNIX
    const QByteArray name = platform::fileNameBytes(path);
    struct stat seen {};
    if (::stat(name.constData(), &seen) != 0) // follows a link to the photo itself
        return refused(Refusal::Vanished, platform::fileProblemOf(errno));
    if (!S_ISREG(seen.st_mode))
        return refused(Refusal::NotAFile);
    if (seen.st_size > rules::MaxFileBytes)
        return refused(Refusal::FileTooBig);
    int fd = -1;
    do {
        // O_NONBLOCK keeps a FIFO swapped in after the stat from blocking the open; O_NOCTTY keeps
        // a terminal from becoming the controlling one.
        fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return refused(Refusal::Vanished, platform::fileProblemOf(errno));
    PhotoFile photo = readOpenedFile(fd);
    ::close(fd);
    return photo;
#else
    const QFileInfo info(path); // follows a link to the photo itself
    if (!info.exists())
        return refused(Refusal::Vanished, platform::FileProblem::Gone);
    if (!info.isFile())
        return refused(Refusal::NotAFile);
    if (info.size() > rules::MaxFileBytes)
        return refused(Refusal::FileTooBig);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refused(Refusal::Vanished, platform::fileProblemOf(file.error()));
    if (file.isSequential())
        return refused(Refusal::NotAFile);
    PhotoFile photo;
    // At most one byte over the limit, so a file that grew past it is told by its length alone.
    photo.bytes = file.read(rules::MaxFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return refused(Refusal::Vanished, platform::fileProblemOf(file.error()));
    if (photo.bytes.size() > rules::MaxFileBytes)
        return refused(Refusal::FileTooBig);
    return photo;
#endif
}

} // namespace album
