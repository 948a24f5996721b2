#include "Picture.h"
#include "RuntimeError.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <algorithm>

namespace platform {

int Picture::pixelWidth() const { return m_image ? m_image->width() : 0; }
int Picture::pixelHeight() const { return m_image ? m_image->height() : 0; }

const QImage &Picture::image() const
{
    static const QImage none;
    return m_image ? *m_image : none;
}

Picture Picture::fromImage(const QImage &image)
{
    Picture picture;
    if (!image.isNull())
        picture.m_image = std::make_shared<const QImage>(image);
    return picture;
}

namespace {
// The JPEG decoder fills a cut-off file with grey and calls it a success;
// a whole JPEG ends with the end-of-image marker (perhaps followed by a
// little padding).
bool endsWithJpegEnd(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 tail = std::min<qint64>(file.size(), 256);
    file.seek(file.size() - tail);
    return file.read(tail).contains("\xFF\xD9");
}

bool sizeAcceptable(QSize size)
{
    return size.width() > 0 && size.height() > 0 && size.width() <= MaxPictureSide
           && size.height() <= MaxPictureSide
           && static_cast<long long>(size.width()) * size.height() <= MaxPicturePixels;
}
} // namespace

Picture LoadPicture(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        throw RuntimeError(RuntimeError::FileNotFound, path);
    if (!info.isFile())
        throw RuntimeError(RuntimeError::PathFileAccessError, path);

    QImageReader reader(path);
    reader.setAutoTransform(false);
    // Look at the header before decoding: a small file may claim a huge
    // picture, and we will not allocate for it.
    // Formats that cannot tell their size up front (icons) are held to the
    // reader's own allocation limit instead.
    if (!reader.canRead())
        throw RuntimeError(RuntimeError::InvalidPicture, path);
    const QSize size = reader.size();
    if (size.isValid() && !sizeAcceptable(size))
        throw RuntimeError(RuntimeError::InvalidPicture, path);

    if (reader.format() == "jpeg" && !endsWithJpegEnd(path))
        throw RuntimeError(RuntimeError::InvalidPicture, path);

    QImage image;
    if (!reader.read(&image) || image.isNull() || !sizeAcceptable(image.size()))
        throw RuntimeError(RuntimeError::InvalidPicture, path);
    // One pixel format for fast copies into the pieces.
    image = image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                    : image.convertToFormat(QImage::Format_RGB32);
    return Picture::fromImage(image);
}

} // namespace platform
