/*
 * Decodes JPEG bytes with libjpeg into a 32-bit QImage, optionally reduced while decoding and
 * limited to a whole picture, a centred square or a top-left block. Each call keeps all libjpeg
 * state in one heap-allocated Decoding and arms setjmp before begin(), so that any libjpeg error
 * (through leave) or too many scans (through watchScans) jumps back and the decompressor is
 * destroyed. Markers are saved before the header is read so the ICC profile and EXIF block can be
 * pulled out afterwards. Any libjpeg warning counted during the read turns the result into a
 * Corrupt failure.
 */
#include "JpegReader.h"

#include <QColorSpace>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <jerror.h>
#include <jpeglib.h>

namespace jpeg {

namespace {

// The six bytes that open an EXIF APP1 payload, embedded NULs included through the explicit
// length.
const QByteArray ExifHeader("Exif\0\0", 6);

// base must stay the first member: libjpeg hands back a jpeg_error_mgr pointer, and the handlers
// cast it to ErrorManager.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    bool outOfMemory = false;
    int maxScans = 0;
};

// Replaces libjpeg's exit on a fatal error: it records whether memory ran out, which decode
// reports as TooLarge rather than Corrupt, and jumps back to the caller's setjmp.
void leave(j_common_ptr info)
{
    auto *errors = reinterpret_cast<ErrorManager *>(info->err);
    errors->outOfMemory = info->err->msg_code == JERR_NO_BACKING_STORE || info->err->msg_code == JERR_OUT_OF_MEMORY;
    std::longjmp(errors->jump, 1);
}

// Warnings are counted by libjpeg; nothing is printed.
void quiet(j_common_ptr) {}

// Progress callback during decoding. With maxScans 0 it never acts; otherwise a progressive file
// past that scan count jumps out with outOfMemory still false, so decode reports Corrupt.
void watchScans(j_common_ptr info)
{
    auto *decompress = reinterpret_cast<j_decompress_ptr>(info);
    auto *errors = reinterpret_cast<ErrorManager *>(info->err);
    if (errors->maxScans > 0 && decompress->input_scan_number > errors->maxScans)
        std::longjmp(errors->jump, 1);
}

// Each pixel straight into a 32-bit QImage row.
constexpr J_COLOR_SPACE QImageOrder = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;

// Everything libjpeg touches lives here, on the heap: after a longjmp the
// function's own locals may not be trusted.
struct Decoding {
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    jpeg_progress_mgr progress{};
    QImage image;
    QByteArray icc;
    QByteArray exif;
};

// Must run after setjmp is armed. The defaults from jpeg_std_error are set first and then
// overridden. The memory limit can only be set once jpeg_create_decompress has made info.mem. The
// bytes are read in place, so the caller's array must outlive the decoding.
void begin(Decoding &d, const QByteArray &bytes, long memoryLimit, int maxScans)
{
    d.info.err = jpeg_std_error(&d.errors.base);
    d.errors.base.error_exit = leave;
    d.errors.base.output_message = quiet;
    d.errors.maxScans = maxScans;
    jpeg_create_decompress(&d.info);
    d.info.mem->max_memory_to_use = memoryLimit;
    d.progress.progress_monitor = watchScans;
    d.info.progress = &d.progress;
    jpeg_mem_src(&d.info, reinterpret_cast<const unsigned char *>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
}

// The first APP1 segment that is an EXIF block: an XMP block may stand
// before it.
QByteArray exifBlock(const jpeg_decompress_struct &info)
{
    // Walks only markers saved by jpeg_save_markers, so it finds nothing unless APP1 saving was
    // requested. A marker shorter than the header is skipped before it is copied.
    for (jpeg_saved_marker_ptr marker = info.marker_list; marker; marker = marker->next) {
        if (marker->marker != JPEG_APP0 + 1 || marker->data_length < unsigned(ExifHeader.size()))
            continue;
        const QByteArray data(reinterpret_cast<const char *>(marker->data), qsizetype(marker->data_length));
        if (data.startsWith(ExifHeader))
            return data.mid(ExifHeader.size());
    }
    // No EXIF APP1 marker, or none saved: an empty array, which decode passes on as is.
    return {};
}

} // namespace

// Reads only the frame header, with no scan limit and the default memory limit. A fatal error or a
// header reporting zero width or height gives nullopt.
std::optional<QSize> declaredSize(const QByteArray &bytes)
{
    const auto d = std::make_unique<Decoding>();
    if (setjmp(d->errors.jump)) {
        jpeg_destroy_decompress(&d->info);
        return std::nullopt;
    }
    begin(*d, bytes, Request().memoryLimit, 0);
    const bool read = jpeg_read_header(&d->info, TRUE) == JPEG_HEADER_OK;
    const QSize size(int(d->info.image_width), int(d->info.image_height));
    jpeg_destroy_decompress(&d->info);
    if (!read || size.isEmpty())
        return std::nullopt;
    return size;
}

// Ceiling division, tried from the largest reduction down. Example: side 4000 and atLeast 600 give
// 500 at 8 (too few) and then 1000 at 4, so 4. Gives 1 when even 2 is too small.
int reductionKeeping(int side, int atLeast)
{
    for (const int reduction : {8, 4, 2})
        if ((side + reduction - 1) / reduction >= atLeast)
            return reduction;
    return 1;
}

Decoded decode(const QByteArray &bytes, const Request &request)
{
    const auto d = std::make_unique<Decoding>();
    if (setjmp(d->errors.jump)) {
        jpeg_destroy_decompress(&d->info);
        return {QImage(), d->errors.outOfMemory ? Decoded::Failure::TooLarge : Decoded::Failure::Corrupt, {}};
    }
    // Marker saving must be requested before jpeg_read_header, or the APP1 and APP2 data are
    // already skipped when read.
    begin(*d, bytes, request.memoryLimit, request.maxScans);
    if (request.colourProfile)
        jpeg_save_markers(&d->info, JPEG_APP0 + 2, 0xFFFF); // an ICC profile
    if (request.exif)
        jpeg_save_markers(&d->info, JPEG_APP0 + 1, 0xFFFF); // EXIF, XMP
    if (jpeg_read_header(&d->info, TRUE) != JPEG_HEADER_OK)
        ERREXIT(&d->info, JERR_NO_IMAGE);

    jpeg_decompress_struct &info = d->info;
    // libjpeg does not convert CMYK or YCCK to RGB here, so those files are decoded as four CMYK
    // components and converted by hand below.
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : QImageOrder;
    info.scale_num = 1;
    // Out-of-range reductions are clamped, e.g. 0 becomes 1 and 16 becomes 8.
    info.scale_denom = unsigned(std::clamp(request.reduction, 1, 8));
    if (request.colourProfile) {
        JOCTET *profile = nullptr;
        unsigned int profileLength = 0;
        // The profile buffer is allocated with malloc by libjpeg and is the caller's to free,
        // hence std::free.
        if (jpeg_read_icc_profile(&info, &profile, &profileLength)) {
            d->icc = QByteArray(reinterpret_cast<const char *>(profile), qsizetype(profileLength));
            std::free(profile);
        }
    }
    if (request.exif)
        d->exif = exifBlock(info);

    jpeg_start_decompress(&info);
    // The part wanted, in output pixels, and the columns decoded for it.
    JDIMENSION left = 0, top = 0, width = info.output_width, height = info.output_height;
    JDIMENSION decodedWidth = width;
    switch (request.part) {
    case Request::Part::Whole:
        break;
    case Request::Part::CentredSquare:
        // Example: 800×600 output gives a 600-pixel square with left 100 and top 0.
        width = height = std::min(info.output_width, info.output_height);
        left = (info.output_width - width) / 2;
        top = (info.output_height - height) / 2;
        decodedWidth = width;
        break;
    case Request::Part::TopLeft:
        // A negative requested size counts as zero. The block is also clipped to the output size.
        width = std::min<JDIMENSION>(info.output_width, JDIMENSION(std::max(request.topLeft.width(), 0)));
        height = std::min<JDIMENSION>(info.output_height, JDIMENSION(std::max(request.topLeft.height(), 0)));
        // A block wider than wanted: the crop's last column is smoothed as
        // the picture's edge, and must not be one we show.
        decodedWidth = std::min<JDIMENSION>(info.output_width, width + 16);
        break;
    }
    // Only those columns (widened to whole blocks) are decoded.
    JDIMENSION cropLeft = left;
    JDIMENSION cropWidth = decodedWidth;
    // Called only when fewer columns than the full width are wanted. libjpeg moves cropLeft down
    // to a block boundary and widens cropWidth. Example: left 100 with 16-pixel blocks gives
    // cropLeft 96, so skip is 4.
    if (decodedWidth < info.output_width)
        jpeg_crop_scanline(&info, &cropLeft, &cropWidth);
    const JDIMENSION skip = left - cropLeft;

    // A failed allocation leaves the image null, which goes through libjpeg's error path as out of
    // memory, and so becomes TooLarge.
    d->image = QImage(int(width), int(height), QImage::Format_RGB32);
    if (d->image.isNull())
        ERREXIT1(&info, JERR_OUT_OF_MEMORY, 0);
    // One output row in libjpeg's image pool, released by jpeg_destroy_decompress.
    JSAMPARRAY row = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                                info.output_width * JDIMENSION(info.output_components), 1);
    // Rows above top are still decoded, because libjpeg reads in order, and then thrown away.
    // Reading stops after the last wanted row. y is taken before the read, which advances
    // output_scanline.
    while (info.output_scanline < top + height) {
        const int y = int(info.output_scanline) - int(top);
        jpeg_read_scanlines(&info, row, 1);
        if (y < 0)
            continue;
        auto *out = reinterpret_cast<QRgb *>(d->image.scanLine(y));
        const JSAMPLE *in = row[0] + skip * JDIMENSION(info.output_components);
        if (cmyk) {
            // Adobe's inverted CMYK, as every CMYK JPEG we meet is written.
            for (JDIMENSION x = 0; x < width; ++x, in += 4) {
                const int k = in[3];
                // Example: k 255 with in[0] 255 gives red 255, while k 0 gives black whatever the
                // inks.
                out[x] = qRgb(k * in[0] / 255, k * in[1] / 255, k * in[2] / 255);
            }
        } else {
            // A straight copy is possible because QImageOrder puts four bytes per pixel in RGB32's
            // own order.
            std::memcpy(out, in, size_t(width) * 4);
        }
    }
    // Only a whole read is finished. For a part, the rest of the data is left unread, so its
    // warnings are never counted.
    if (request.part == Request::Part::Whole)
        jpeg_finish_decompress(&info);
    // The warning count is read before destroy releases the error manager's decompressor.
    const bool clean = d->errors.base.num_warnings == 0;
    jpeg_destroy_decompress(&info);
    if (!clean)
        return {QImage(), Decoded::Failure::Corrupt, {}};
    if (!d->icc.isEmpty())
        d->image.setColorSpace(QColorSpace::fromIccProfile(d->icc));
    return {d->image, Decoded::Failure::None, d->exif};
}

} // namespace jpeg
