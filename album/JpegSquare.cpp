/*
 * Decodes JPEGs through libjpeg, with its error exit turned into a longjmp back to the setjmp in
 * each public function, which destroys the decompressor and reports a failure. begin() sets up the
 * error, scan and memory limits and the in-memory source. jpegDeclaredSize stops after the header.
 * decodeJpegSquare picks a reduction, crops to the centred square, converts its rows into a QImage
 * and rejects any decode that raised a warning.
 */
#include "JpegSquare.h"
#include "AlbumRules.h"

#include <QColorSpace>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <jerror.h>
#include <jpeglib.h>

namespace album {

namespace {

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    bool outOfMemory = false;
};

// Marks memory failures so that decodeJpegSquare reports TooLarge rather than Corrupt.
void leave(j_common_ptr info)
{
    auto *errors = reinterpret_cast<ErrorManager *>(info->err);
    errors->outOfMemory = info->err->msg_code == JERR_NO_BACKING_STORE || info->err->msg_code == JERR_OUT_OF_MEMORY;
    std::longjmp(errors->jump, 1);
}

// Warnings are counted by libjpeg; nothing is printed.
void quiet(j_common_ptr) {}

// Called as scans are read; past MaxJpegScans it jumps out with outOfMemory still false, which
// decodeJpegSquare reports as Corrupt.
void watchScans(j_common_ptr info)
{
    auto *decompress = reinterpret_cast<j_decompress_ptr>(info);
    if (decompress->input_scan_number > rules::MaxJpegScans)
        std::longjmp(reinterpret_cast<ErrorManager *>(info->err)->jump, 1);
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
};

void begin(Decoding &d, const QByteArray &bytes)
{
    d.info.err = jpeg_std_error(&d.errors.base);
    d.errors.base.error_exit = leave;
    d.errors.base.output_message = quiet;
    jpeg_create_decompress(&d.info);
    d.info.mem->max_memory_to_use = rules::MaxJpegDecoderBytes;
    d.progress.progress_monitor = watchScans;
    d.info.progress = &d.progress;
    jpeg_mem_src(&d.info, reinterpret_cast<const unsigned char *>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
}

// The largest reduction libjpeg offers that keeps the square's side at
// `atLeast` or more.
unsigned int reductionFor(int squareSide, int atLeast)
{
    // For a 3000-pixel side and atLeast 1134, 8 gives 375 and 4 gives 750, both short, so 2 (1500)
    // is chosen; the result is 1 when even 1/2 falls short.
    for (unsigned int reduction : {8u, 4u, 2u})
        if ((squareSide + int(reduction) - 1) / int(reduction) >= atLeast)
            return reduction;
    return 1;
}

} // namespace

std::optional<QSize> jpegDeclaredSize(const QByteArray &bytes)
{
    const auto d = std::make_unique<Decoding>();
    if (setjmp(d->errors.jump)) {
        jpeg_destroy_decompress(&d->info);
        return std::nullopt;
    }
    begin(*d, bytes);
    const bool read = jpeg_read_header(&d->info, TRUE) == JPEG_HEADER_OK;
    const QSize size(int(d->info.image_width), int(d->info.image_height));
    jpeg_destroy_decompress(&d->info);
    if (!read || size.isEmpty())
        return std::nullopt;
    return size;
}

JpegSquare decodeJpegSquare(const QByteArray &bytes, int atLeast)
{
    const auto d = std::make_unique<Decoding>();
    if (setjmp(d->errors.jump)) {
        jpeg_destroy_decompress(&d->info);
        return {QImage(), d->errors.outOfMemory ? JpegSquare::Failure::TooLarge : JpegSquare::Failure::Corrupt};
    }
    begin(*d, bytes);
    // Must come before jpeg_read_header so that the APP2 markers, which jpeg_read_icc_profile
    // joins, are kept.
    jpeg_save_markers(&d->info, JPEG_APP0 + 2, 0xFFFF); // an ICC profile
    if (jpeg_read_header(&d->info, TRUE) != JPEG_HEADER_OK)
        ERREXIT(&d->info, JERR_NO_IMAGE);

    jpeg_decompress_struct &info = d->info;
    // CMYK and YCCK come out as four CMYK bytes, converted below; everything else comes out as
    // four bytes in QRgb's memory order.
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : QImageOrder;
    info.scale_num = 1;
    info.scale_denom = reductionFor(int(std::min(info.image_width, info.image_height)), atLeast);
    JOCTET *profile = nullptr;
    unsigned int profileLength = 0;
    if (jpeg_read_icc_profile(&info, &profile, &profileLength)) {
        d->icc = QByteArray(reinterpret_cast<const char *>(profile), qsizetype(profileLength));
        std::free(profile);
    }

    jpeg_start_decompress(&info);
    const JDIMENSION side = std::min(info.output_width, info.output_height);
    // Sizes are after reduction: 1500 by 1000 gives a side of 1000, left 250 and top 0.
    const JDIMENSION left = (info.output_width - side) / 2;
    const JDIMENSION top = (info.output_height - side) / 2;
    // Only the square's columns (widened to whole blocks) are decoded.
    JDIMENSION cropLeft = left;
    JDIMENSION cropWidth = side;
    if (side < info.output_width)
        jpeg_crop_scanline(&info, &cropLeft, &cropWidth);
    // jpeg_crop_scanline may move cropLeft down to a block edge and shrinks output_width to
    // cropWidth, so skip columns are dropped from each row.
    const JDIMENSION skip = left - cropLeft;

    d->image = QImage(int(side), int(side), QImage::Format_RGB32);
    if (d->image.isNull())
        ERREXIT1(&info, JERR_OUT_OF_MEMORY, 0);
    JSAMPARRAY row = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                                info.output_width * JDIMENSION(info.output_components), 1);
    // Rows above top are read and discarded; rows below the square are never read, since
    // destroying the decompressor ends the decode.
    while (info.output_scanline < top + side) {
        const int y = int(info.output_scanline) - int(top);
        jpeg_read_scanlines(&info, row, 1);
        if (y < 0)
            continue;
        auto *out = reinterpret_cast<QRgb *>(d->image.scanLine(y));
        const JSAMPLE *in = row[0] + skip * JDIMENSION(info.output_components);
        if (cmyk) {
            // Adobe's inverted CMYK, as every CMYK JPEG we meet is written.
            for (JDIMENSION x = 0; x < side; ++x, in += 4) {
                const int k = in[3];
                // The bytes are already inverted, so each channel times K over 255 gives RGB: K
                // 128 and a C byte of 200 give red 100.
                out[x] = qRgb(k * in[0] / 255, k * in[1] / 255, k * in[2] / 255);
            }
        } else {
            std::memcpy(out, in, side * 4);
        }
    }
    // Truncated or damaged data raises warnings, not errors, so they are checked here for the rows
    // that were read.
    const bool clean = d->errors.base.num_warnings == 0;
    jpeg_destroy_decompress(&info);
    if (!clean)
        return {QImage(), JpegSquare::Failure::Corrupt};
    if (!d->icc.isEmpty())
        d->image.setColorSpace(QColorSpace::fromIccProfile(d->icc));
    return {d->image, JpegSquare::Failure::None};
}

} // namespace album
