// The HEIF reader: libheif's side of HeifReader::decode, built as a library
// of its own (HeifEntry.h) so that only the first phone's photo maps it.
#include "HeifEntry.h"
#include "album/AlbumRules.h"

#include <QColorSpace>

#include <algorithm>
#include <cstring>
#include <memory>

#include <libheif/heif.h>

namespace album {

namespace {

struct ContextFree {
    void operator()(heif_context *context) const { heif_context_free(context); }
};
struct HandleRelease {
    void operator()(heif_image_handle *handle) const { heif_image_handle_release(handle); }
};
struct ImageRelease {
    void operator()(heif_image *image) const { heif_image_release(image); }
};
struct OptionsFree {
    void operator()(heif_decoding_options *options) const { heif_decoding_options_free(options); }
};

HeifSquare refused(Refusal refusal)
{
    return {QImage(), refusal};
}

// A codec missing here, or a kind of picture libheif does not know, is a
// picture the game cannot read; anything else the file's own fault.
Refusal refusalFor(const heif_error &error)
{
    if (error.code == heif_error_Unsupported_feature || error.code == heif_error_Unsupported_filetype
        || error.subcode == heif_suberror_Unsupported_codec)
        return Refusal::UnsupportedType;
    if (error.code == heif_error_Memory_allocation_error || error.subcode == heif_suberror_Security_limit_exceeded)
        return Refusal::TooLarge;
    return Refusal::Corrupt;
}

QColorSpace colourSpaceOf(heif_image_handle *handle)
{
    const heif_color_profile_type type = heif_image_handle_get_color_profile_type(handle);
    if (type != heif_color_profile_type_prof && type != heif_color_profile_type_rICC)
        return {}; // none, or nclx: sRGB's primaries, as phones write it
    QByteArray icc(qsizetype(heif_image_handle_get_raw_color_profile_size(handle)), Qt::Uninitialized);
    if (icc.isEmpty() || heif_image_handle_get_raw_color_profile(handle, icc.data()).code != heif_error_Ok)
        return {};
    return QColorSpace::fromIccProfile(icc);
}

HeifSquare decodedSquare(const QByteArray &bytes)
{
    const std::unique_ptr<heif_context, ContextFree> context(heif_context_alloc());
    if (!context)
        return refused(Refusal::TooLarge);
    // Read from the bytes in place: they outlive the context.
    heif_error error = heif_context_read_from_memory_without_copy(context.get(), bytes.constData(),
                                                                  size_t(bytes.size()), nullptr);
    if (error.code != heif_error_Ok)
        return refused(refusalFor(error));
    heif_image_handle *primary = nullptr;
    error = heif_context_get_primary_image_handle(context.get(), &primary);
    if (error.code != heif_error_Ok)
        return refused(refusalFor(error));
    const std::unique_ptr<heif_image_handle, HandleRelease> handle(primary);

    // The size as shown, turned by its transform; checked before decoding.
    const int width = heif_image_handle_get_width(handle.get());
    const int height = heif_image_handle_get_height(handle.get());
    if (width <= 0 || height <= 0)
        return refused(Refusal::Corrupt);
    if (qint64(width) * height > rules::MaxDeclaredPixels)
        return refused(Refusal::TooLarge);
    if (std::min(width, height) < rules::BoardSide)
        return refused(Refusal::TooSmall);

    // HEVC and AV1 are decoded whole: libheif offers no reduction while
    // decoding, and no part of a picture.
    const bool alpha = heif_image_handle_has_alpha_channel(handle.get());
    const std::unique_ptr<heif_decoding_options, OptionsFree> options(heif_decoding_options_alloc());
    options->ignore_transformations = 0;
    options->convert_hdr_to_8bit = 1;
    heif_image *decodedImage = nullptr;
    error = heif_decode_image(handle.get(), &decodedImage, heif_colorspace_RGB,
                              alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, options.get());
    if (error.code != heif_error_Ok)
        return refused(refusalFor(error));
    const std::unique_ptr<heif_image, ImageRelease> decoded(decodedImage);
    int stride = 0;
    const uint8_t *plane = heif_image_get_plane_readonly(decoded.get(), heif_channel_interleaved, &stride);
    const int decodedWidth = heif_image_get_width(decoded.get(), heif_channel_interleaved);
    const int decodedHeight = heif_image_get_height(decoded.get(), heif_channel_interleaved);
    if (!plane || decodedWidth <= 0 || decodedHeight <= 0)
        return refused(Refusal::Corrupt);

    const int side = std::min(decodedWidth, decodedHeight);
    const int left = (decodedWidth - side) / 2;
    const int top = (decodedHeight - side) / 2;
    QImage square(side, side, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (square.isNull())
        return refused(Refusal::TooLarge);
    const int channels = alpha ? 4 : 3;
    for (int y = 0; y < side; ++y) {
        const uint8_t *in = plane + qsizetype(top + y) * stride + qsizetype(left) * channels;
        auto *out = reinterpret_cast<QRgb *>(square.scanLine(y));
        for (int x = 0; x < side; ++x, in += channels)
            out[x] = qRgba(in[0], in[1], in[2], alpha ? in[3] : 255);
    }
    if (const QColorSpace colourSpace = colourSpaceOf(handle.get()); colourSpace.isValid())
        square.setColorSpace(colourSpace);
    return {square, Refusal::None};
}

} // namespace

} // namespace album

extern "C" Q_DECL_EXPORT void tanapiko_heif_square_1(const QByteArray *bytes, album::HeifSquare *square)
{
    *square = album::decodedSquare(*bytes);
}
