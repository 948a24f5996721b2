#include "PictureDecoding.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

#include <csetjmp>
#include <cstdio>
#include <memory>

#include <jpeglib.h>

namespace platform::decoding {

namespace {

// libjpeg may keep no more than this, whatever the file asks for: a
// progressive file holds all of its coefficients at once.
constexpr long JpegMemoryLimit = 16L * 1024 * 1024;
// Formats that are only ever decoded whole are allocated whole.
constexpr int WholeDecodeLimit = 16 * 1024 * 1024; // bytes

struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

void leave(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegErrors *>(info->err)->jump, 1);
}

// Warnings (corrupt data, a file cut short) are counted, not printed.
void quiet(j_common_ptr) {}

// An error jumps back to the caller's setjmp on `errors.jump`.
void setUpErrors(jpeg_decompress_struct &info, JpegErrors &errors)
{
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = leave;
    errors.manager.output_message = quiet;
}

// After the caller's setjmp: a decompressor reading `data`.
void startReading(jpeg_decompress_struct &info, const QByteArray &data)
{
    jpeg_create_decompress(&info);
    info.mem->max_memory_to_use = JpegMemoryLimit;
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(data.constData()),
                 static_cast<unsigned long>(data.size()));
}

// Each scanline straight into a row of a 32-bit QImage.
constexpr J_COLOR_SPACE QImageOrder = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;

enum class JpegPart { Whole, TopLeft };

struct JpegResult {
    QImage image;     // null when the data is corrupt, cut short or too large
    bool unsupported; // colours libjpeg does not convert: the other readers take it
};

// Decodes a baseline or progressive JPEG. Whole: reduced by `reduction`
// (1, 2, 4 or 8) and read to its end. TopLeft: `size` pixels at full scale,
// no more of the file read than they need. Any error or warning is a failure.
JpegResult decodeJpeg(const QByteArray &data, JpegPart part, int reduction, QSize size)
{
    jpeg_decompress_struct info{};
    JpegErrors errors{};
    // Set before the jump point: what longjmp returns to must not change.
    const std::unique_ptr<QImage> image = std::make_unique<QImage>();
    const std::unique_ptr<bool> unsupported = std::make_unique<bool>(false);
    setUpErrors(info, errors);
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return {QImage(), *unsupported};
    }
    startReading(info, data);
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK)
        longjmp(errors.jump, 1);
    if (info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK) {
        *unsupported = true;
        longjmp(errors.jump, 1);
    }
    info.out_color_space = QImageOrder;
    info.scale_num = 1;
    info.scale_denom = static_cast<unsigned int>(part == JpegPart::Whole ? reduction : 1);
    jpeg_start_decompress(&info);

    JDIMENSION left = 0;
    JDIMENSION width = info.output_width;
    JDIMENSION rows = info.output_height;
    if (part == JpegPart::TopLeft) {
        // A block wider than wanted: the crop's last column is smoothed as
        // the picture's edge, and must not be one we show.
        width = std::min<JDIMENSION>(width, JDIMENSION(size.width()) + 16);
        rows = std::min<JDIMENSION>(rows, JDIMENSION(size.height()));
        if (width < info.output_width)
            jpeg_crop_scanline(&info, &left, &width);
    }
    *image = QImage(int(width), int(rows), QImage::Format_RGB32);
    if (image->isNull())
        longjmp(errors.jump, 1);
    while (info.output_scanline < rows) {
        JSAMPROW row = image->scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    if (part == JpegPart::Whole)
        jpeg_finish_decompress(&info);
    const bool clean = errors.manager.num_warnings == 0;
    jpeg_destroy_decompress(&info);
    if (!clean)
        return {QImage(), false};
    // The crop starts at the block boundary at or left of 0: at 0.
    return {part == JpegPart::TopLeft ? image->copy(0, 0, size.width(), size.height()) : *image, false};
}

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

// Any other format, through Qt's readers, whole.
QImage decodeOther(const QByteArray &data, const QByteArray &format)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoTransform(false);
    // The size was checked from the header (readHeader); an icon, which
    // tells its size only once read, is held to Qt's own allocation limit.
    QImage image;
    if (!reader.read(&image))
        return {};
    return image;
}

QImage inOneFormat(const QImage &image)
{
    if (image.isNull())
        return image;
    return image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                   : image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

namespace {

// The JPEG's size from its frame header, read by libjpeg: no Qt reader is
// asked, so none of Qt's image plug-ins is loaded for it.
std::optional<QSize> jpegSize(const QByteArray &data)
{
    jpeg_decompress_struct info{};
    JpegErrors errors{};
    setUpErrors(info, errors);
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return std::nullopt;
    }
    startReading(info, data);
    const bool read = jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK;
    const QSize size(int(info.image_width), int(info.image_height));
    jpeg_destroy_decompress(&info);
    if (!read)
        return std::nullopt;
    return size;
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
    if (!reader.canRead())
        return std::nullopt;
    header.format = reader.format();
    header.size = reader.size();
    if (header.size.isValid() && qint64(header.size.width()) * header.size.height() * 4 > WholeDecodeLimit)
        return std::nullopt;
    return header;
}

namespace {
bool tooLargeToDecodeWhole(const Header &header)
{
    return qint64(header.size.width()) * header.size.height() * 4 > WholeDecodeLimit;
}
} // namespace

QImage decodeWhole(const QByteArray &data, const Header &header, QSize atLeast)
{
    if (header.readsInPart) {
        const JpegResult jpeg = decodeJpeg(data, JpegPart::Whole, reductionFor(header.size, atLeast), {});
        if (!jpeg.unsupported || tooLargeToDecodeWhole(header))
            return jpeg.image;
    }
    return inOneFormat(decodeOther(data, header.format));
}

QImage decodeTopLeft(const QByteArray &data, const Header &header, QSize size)
{
    const QSize part = size.boundedTo(header.size);
    if (header.readsInPart) {
        const JpegResult jpeg = decodeJpeg(data, JpegPart::TopLeft, 1, part);
        if (!jpeg.unsupported || tooLargeToDecodeWhole(header))
            return jpeg.image;
    }
    const QImage whole = inOneFormat(decodeOther(data, header.format));
    return whole.isNull() ? whole : whole.copy(QRect(QPoint(0, 0), part));
}

} // namespace platform::decoding
