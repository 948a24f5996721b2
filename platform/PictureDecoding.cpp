#include "PictureDecoding.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

#include "jpeg/JpegReader.h"

namespace platform::decoding {

namespace {

// libjpeg may keep no more than this, whatever the file asks for: a
// progressive file holds all of its coefficients at once.
constexpr long JpegMemoryLimit = 16L * 1024 * 1024;
// Formats that are only ever decoded whole are allocated whole.
constexpr int WholeDecodeLimit = 16 * 1024 * 1024; // bytes

int reductionFor(QSize full, QSize atLeast)
{
    if (!atLeast.isValid() || atLeast.isEmpty())
        return 1;
    int reduction = 1;
    while (reduction < 8) {
        const int next = reduction * 2;
        const int width = (full.width() + next - 1) / next;
        const int height = (full.height() + next - 1) / next;
        if (width < atLeast.width() || height < atLeast.height())
            break;
        reduction = next;
    }
    return reduction;
}

// A format named: its own reader alone is asked. Otherwise Qt loads every
// image plug-in it meets before that format's (WebP's with libwebp, WBMP's,
// in the order the plug-in folder lists them) only to ask whether it reads
// the format.
void onlyItsOwnReader(QImageReader &reader, const QByteArray &format)
{
    if (!format.isEmpty())
        reader.setAutoDetectImageFormat(false);
}

// Any other format, through Qt's readers, whole.
QImage decodeOther(const QByteArray &data, const QByteArray &format)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    onlyItsOwnReader(reader, format);
    reader.setAutoTransform(false);
    // The size was checked from the header (readHeader); an icon, which
    // tells its size only once read, is held to Qt's own allocation limit.
    QImage image;
    if (!reader.read(&image))
        return {};
    return image;
}

// A picture with transparency, as the GIF reader gives it, is premultiplied
// where it lies, each pixel as Qt's conversion does it: converting it whole
// sent the splash's logo to Qt's pool of threads at every start, two more
// threads and a hand-over longer than the work. Other formats (a parent's
// own BMP or PNG) are converted by Qt as they are.
QImage inOneFormat(QImage image)
{
    if (image.isNull())
        return image;
    const QImage::Format format = image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    if (image.format() == format)
        return image;
    if (image.format() != QImage::Format_ARGB32 || format != QImage::Format_ARGB32_Premultiplied)
        return image.convertToFormat(format);
    image.reinterpretAsFormat(format); // no new pixels: the reader's own are premultiplied in place
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] = qPremultiply(row[x]);
    }
    return image;
}

} // namespace

namespace {

// The JPEG's size from its frame header, read by libjpeg: no Qt reader is
// asked, so none of Qt's image plug-ins is loaded for it.
std::optional<QSize> jpegSize(const QByteArray &data)
{
    return jpeg::declaredSize(data);
}

// What the first bytes say the file is; the reader of that format alone
// is then asked, rather than every plug-in in turn.
QByteArray formatOf(const QByteArray &data)
{
    if (data.startsWith("\xFF\xD8\xFF"))
        return "jpeg";
    if (data.startsWith("GIF87a") || data.startsWith("GIF89a"))
        return "gif";
    if (data.startsWith("\x89PNG\r\n\x1A\n"))
        return "png";
    if (data.startsWith("BM"))
        return "bmp";
    if (data.startsWith(QByteArray("\0\0\1\0", 4)))
        return "ico";
    return {};
}

} // namespace

std::optional<Header> readHeader(const QByteArray &data)
{
    Header header;
    header.format = formatOf(data);
    if (header.format == "jpeg") {
        const std::optional<QSize> size = jpegSize(data);
        if (!size)
            return std::nullopt;
        header.size = *size;
        header.readsInPart = true;
        return header;
    }
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, header.format); // an empty format: every reader is asked
    onlyItsOwnReader(reader, header.format);
    if (!reader.canRead())
        return std::nullopt;
    header.format = reader.format();
    header.size = reader.size();
    if (header.size.isValid() && qint64(header.size.width()) * header.size.height() * 4 > WholeDecodeLimit)
        return std::nullopt;
    return header;
}

QImage decodeWhole(const QByteArray &data, const Header &header, QSize atLeast)
{
    if (header.readsInPart) {
        jpeg::Request request;
        request.reduction = reductionFor(header.size, atLeast);
        request.memoryLimit = JpegMemoryLimit;
        return jpeg::decode(data, request).image;
    }
    return inOneFormat(decodeOther(data, header.format));
}

QImage decodeTopLeft(const QByteArray &data, const Header &header, QSize size)
{
    const QSize part = size.boundedTo(header.size);
    if (header.readsInPart) {
        jpeg::Request request;
        request.part = jpeg::Request::Part::TopLeft;
        request.topLeft = part;
        request.memoryLimit = JpegMemoryLimit;
        return jpeg::decode(data, request).image;
    }
    const QImage whole = inOneFormat(decodeOther(data, header.format));
    return whole.isNull() ? whole : whole.copy(QRect(QPoint(0, 0), part));
}

} // namespace platform::decoding
