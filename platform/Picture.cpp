#include "Picture.h"
#include "RuntimeError.h"

#include <QBuffer>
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
// The JPEG decoder fills a cut-off file with grey and calls it a success.
// A whole JPEG reaches its end-of-image marker: walk the segments, skip the
// compressed data (where a 0xFF byte is always followed by 0x00 or a restart
// marker), and look for it. Whatever follows it (a camera's trailer) is fine.
bool jpegIsComplete(const QByteArray &data)
{
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(data[i]); };
    if (data.size() < 4 || byte(0) != 0xFF || byte(1) != 0xD8)
        return false;
    qsizetype i = 2;
    while (i + 1 < data.size()) {
        if (byte(i) != 0xFF)
            return false;
        const unsigned char marker = byte(i + 1);
        if (marker == 0xD9)
            return true;
        if (marker == 0xFF) { // fill byte
            ++i;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            i += 2;
            continue;
        }
        if (i + 3 >= data.size())
            return false;
        const int length = (byte(i + 2) << 8) | byte(i + 3);
        if (length < 2)
            return false;
        i += 2 + length;
        if (marker != 0xDA)
            continue;
        // Compressed data runs up to the next real marker.
        while (i + 1 < data.size()) {
            const unsigned char next = byte(i + 1);
            if (byte(i) == 0xFF && next != 0x00 && next != 0xFF && !(next >= 0xD0 && next <= 0xD7))
                break;
            ++i;
        }
    }
    return false;
}

bool sizeAcceptable(QSize size)
{
    return size.width() > 0 && size.height() > 0 && size.width() <= MaxPictureSide
           && size.height() <= MaxPictureSide
           && static_cast<long long>(size.width()) * size.height() <= MaxPicturePixels;
}
} // namespace

Picture loadPicture(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        throw RuntimeError(RuntimeError::FileNotFound, path);
    if (!info.isFile())
        throw RuntimeError(RuntimeError::PathFileAccessError, path);

    // Read once, check, and decode from memory.
    if (info.size() > MaxPictureFileBytes)
        throw RuntimeError(RuntimeError::InvalidPicture, path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw RuntimeError(RuntimeError::PathFileAccessError, path);
    const QByteArray data = file.read(MaxPictureFileBytes + 1);
    if (file.error() != QFileDevice::NoError || data.size() > MaxPictureFileBytes)
        throw RuntimeError(RuntimeError::PathFileAccessError, path);
    file.close();

    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(false);
    // Formats that cannot tell their size up front (icons) are held to the
    // reader's own allocation limit instead.
    if (!reader.canRead())
        throw RuntimeError(RuntimeError::InvalidPicture, path);
    const QSize size = reader.size();
    if (size.isValid() && !sizeAcceptable(size))
        throw RuntimeError(RuntimeError::InvalidPicture, path);

    if (reader.format() == "jpeg" && !jpegIsComplete(data))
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
