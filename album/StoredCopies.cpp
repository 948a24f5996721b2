/*
 * Makes the four JPEG files a stored picture is kept as, and writes them into the album's folder.
 * encodeStoredCopies first scales the upright square down to the largest copy's side and repaints
 * it as plain sRGB pixels, so nothing the photo carried reaches the files. Every smaller copy is
 * scaled from that repainted image. The encoded bytes sit in an array indexed by position in
 * WritingOrder, and writeStoredCopies walks the same order. Each file goes through a temporary
 * name and a rename. After any failure, every one of the picture's four names is removed.
 */
#include "StoredCopies.h"
#include "AlbumRules.h"

#include <QBuffer>
#include <QColorSpace>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace album {

namespace {

// The side each copy is scaled to. The trailing 0 is reached only by a value outside the enum's
// members.
int sideOf(StoredCopy copy)
{
    switch (copy) {
    case StoredCopy::Board:
        return rules::BoardSide;
    case StoredCopy::Sharper2:
        return rules::Sharper2xSide;
    case StoredCopy::Sharper3:
        return rules::Sharper3xSide;
    case StoredCopy::Thumbnail:
        return rules::ThumbnailSide;
    }
    return 0;
}

// An image already at the side is returned as it is, so no resampling blurs it. Any other size is
// stretched to side by side, ignoring the aspect ratio, which keeps proportions only when the
// input is square.
QImage scaledTo(const QImage &image, int side)
{
    if (image.width() == side && image.height() == side)
        return image;
    return image.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Encodes in memory at the album's JPEG quality. An empty array means the writer failed, and
// encodeStoredCopies treats that as a copy that cannot be made.
QByteArray jpegOf(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(rules::JpegQuality);
    writer.setOptimizedWrite(true);
    return writer.write(image) ? bytes : QByteArray();
}

#ifdef Q_OS_UNIX
// Written beside its place under a temporary name, put on the disk, then
// renamed into place: a crash leaves a leftover, never half a picture.
platform::FileProblem writeFile(const QString &path, const QByteArray &bytes)
{
    // The 62 letters and digits the temporary name's suffix is drawn from. sizeof also counts the
    // closing NUL, hence the bound of sizeof - 1.
    static const char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const QByteArray name = QFile::encodeName(path);
    QByteArray temporary;
    int fd = -1;
    // Up to 100 random six-letter suffixes, such as "photo.jpg.aZ3k9Q". O_EXCL makes open fail
    // with EEXIST when the name is taken, which only leads to another try. O_NOFOLLOW refuses a
    // symbolic link at the name.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = name + '.';
        for (int i = 0; i < 6; ++i)
            temporary += Letters[QRandomGenerator::global()->bounded(int(sizeof Letters - 1))];
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        // Any error other than a taken name ends the write at once, reported as the matching
        // FileProblem.
        if (fd < 0 && errno != EEXIST)
            return platform::fileProblemOf(errno);
    }
    // All 100 names were taken.
    if (fd < 0)
        return platform::FileProblem::Other;
    int error = 0;
    // write may store fewer bytes than asked, so the loop resumes at done. EINTR retries the same
    // chunk. A return of 0 would never advance, so it is treated as EIO.
    for (qsizetype done = 0; done < bytes.size() && error == 0;) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            error = n == 0 ? EIO : errno;
        else
            done += n;
    }
    // The data is put on the disk before the rename, so the name never points at a file whose
    // bytes are not yet written.
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    // close runs whatever happened before. Its error counts only when nothing failed earlier, so
    // the first error is the one reported.
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporary.constData(), name.constData()) != 0)
        error = errno;
    // Any failure, up to and including the rename, removes the temporary file. The path's earlier
    // file, if any, is left untouched.
    if (error != 0) {
        ::unlink(temporary.constData());
        return platform::fileProblemOf(error);
    }
    return platform::FileProblem::None;
}
#else
platform::FileProblem writeFile(const QString &path, const QByteArray &bytes)
{
    // Without POSIX calls, QSaveFile gives the same write-to-temporary-then-rename behaviour.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return platform::fileProblemOf(file.error());
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        const platform::FileProblem problem = platform::fileProblemOf(file.error());
        file.cancelWriting();
        // A failed write or commit whose file reports no error still counts as a failure, and is
        // reported as Other.
        return problem == platform::FileProblem::None ? platform::FileProblem::Other : problem;
    }
    return platform::FileProblem::None;
}
#endif

} // namespace

QString storedFileName(const QString &id, StoredCopy copy)
{
    switch (copy) {
    case StoredCopy::Board:
        return id + QStringLiteral(".jpg");
    case StoredCopy::Sharper2:
        return id + QStringLiteral("@2x.jpg");
    case StoredCopy::Sharper3:
        return id + QStringLiteral("@3x.jpg");
    case StoredCopy::Thumbnail:
        return id + QStringLiteral("-thumb.jpg");
    }
    return {};
}

QImage pixelsOnly(const QImage &picture)
{
    QImage source = picture;
    const QColorSpace colorSpace = source.colorSpace();
    // A picture with no valid colour space is taken as sRGB already, and so is left unconverted.
    if (colorSpace.isValid() && colorSpace != QColorSpace(QColorSpace::SRgb)) {
        // Qt converts colour spaces of 32-bit RGB pictures.
        source = source.convertToFormat(source.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        source.convertToColorSpace(QColorSpace::SRgb);
    }
    // A new image holds only what is painted into it, not the source's text or colour space. If it
    // cannot be allocated, the null image is returned, and the caller treats it as a failure.
    QImage fresh(source.size(), QImage::Format_RGB32);
    if (fresh.isNull())
        return fresh;
    // The white fill is what semi-transparent pixels are drawn over. Drawing onto an opaque RGB32
    // image leaves no alpha at all.
    fresh.fill(Qt::white);
    QPainter painter(&fresh);
    painter.drawImage(0, 0, source);
    painter.end();
    return fresh;
}

std::optional<EncodedCopies> encodeStoredCopies(const QImage &uprightSquare)
{
    // Each from the one before, the largest from the square itself; the
    // pixels are taken out once it is down to that size.
    const QImage sharper3 = pixelsOnly(scaledTo(uprightSquare, sideOf(StoredCopy::Sharper3)));
    // The board and the thumbnail are both scaled from the 2x copy, not from each other.
    const QImage sharper2 = scaledTo(sharper3, sideOf(StoredCopy::Sharper2));
    const QImage board = scaledTo(sharper2, sideOf(StoredCopy::Board));
    const QImage thumbnail = scaledTo(sharper2, sideOf(StoredCopy::Thumbnail));
    // A null image here means an allocation or a scale failed. Returning nothing then keeps
    // writeStoredCopies from ever seeing a partial set.
    if (sharper3.isNull() || sharper2.isNull() || board.isNull() || thumbnail.isNull())
        return std::nullopt;
    EncodedCopies encoded;
    for (std::size_t i = 0; i < WritingOrder.size(); ++i) {
        const StoredCopy copy = WritingOrder[i];
        const QImage &image = copy == StoredCopy::Board      ? board
                              : copy == StoredCopy::Sharper2 ? sharper2
                              : copy == StoredCopy::Sharper3 ? sharper3
                                                             : thumbnail;
        // encoded[i] belongs to WritingOrder[i]. writeStoredCopies pairs each entry with the file
        // name by that same index.
        encoded[i] = jpegOf(image);
        if (encoded[i].isEmpty())
            return std::nullopt;
    }
    return encoded;
}

platform::FileProblem writeStoredCopies(const QString &folder, const QString &id, const EncodedCopies &copies)
{
    const QDir dir(folder);
    for (std::size_t i = 0; i < WritingOrder.size(); ++i) {
        // Files are written one at a time in WritingOrder, so the thumbnail that lists the picture
        // is written only after the three other copies have succeeded.
        const platform::FileProblem problem = writeFile(dir.filePath(storedFileName(id, WritingOrder[i])), copies[i]);
        if (problem != platform::FileProblem::None) {
            // Every name is removed, including those not yet reached. This also deletes any older
            // file under those names, so a failed write leaves no copy of this id at all.
            for (const StoredCopy written : WritingOrder)
                QFile::remove(dir.filePath(storedFileName(id, written)));
            return problem;
        }
    }
    return platform::FileProblem::None;
}

} // namespace album
