#pragma once
// A phone's photo as HEIC (HEVC) or AVIF (AV1), made on the spot with
// libheif's own encoders: the upright design stored turned, with the
// rotation and mirroring boxes (irot, imir) that turn it upright, and what
// a phone writes beside it: EXIF (the same orientation, a GPS position, the
// camera), XMP and a colour profile.
#include "PhotoFixtures.h"

#include <QColorSpace>

#include <libheif/heif.h>

#include <memory>

namespace photos {

// Whether this machine's libheif can write the format.
inline bool canEncode(heif_compression_format format)
{
    return heif_have_encoder_for_format(format);
}

struct HeifOptions {
    heif_compression_format format = heif_compression_HEVC;
    int orientation = 1;        // 1 to 8, as EXIF counts
    bool phoneMetadata = false; // EXIF, XMP and a Display P3 profile
    bool seeThrough = false;    // an alpha channel
};

// What the file holds that is not pixels, to look for in what is kept.
inline const QList<QByteArray> HeifPersonal = {"TanapikoTestCam", "TT-1", "Kamakura"};

inline QByteArray heifPhoto(const QImage &upright, const HeifOptions &options)
{
    const QImage stored = storedForOrientation(upright, options.orientation).convertToFormat(QImage::Format_ARGB32);
    std::unique_ptr<heif_context, void (*)(heif_context *)> context(heif_context_alloc(), heif_context_free);
    heif_encoder *encoderPointer = nullptr;
    if (heif_context_get_encoder_for_format(context.get(), options.format, &encoderPointer).code != heif_error_Ok)
        return {};
    std::unique_ptr<heif_encoder, void (*)(heif_encoder *)> encoder(encoderPointer, heif_encoder_release);
    heif_encoder_set_lossy_quality(encoder.get(), 92);
    // The fastest settings: the tests need the picture, not the size.
    if (options.format == heif_compression_HEVC)
        heif_encoder_set_parameter_string(encoder.get(), "preset", "ultrafast");
    else
        heif_encoder_set_parameter_integer(encoder.get(), "speed", 9);

    heif_image *imagePointer = nullptr;
    const heif_chroma chroma = options.seeThrough ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB;
    if (heif_image_create(stored.width(), stored.height(), heif_colorspace_RGB, chroma, &imagePointer).code
        != heif_error_Ok)
        return {};
    std::unique_ptr<heif_image, void (*)(const heif_image *)> image(imagePointer, heif_image_release);
    heif_image_add_plane(image.get(), heif_channel_interleaved, stored.width(), stored.height(), 8);
    int stride = 0;
    uint8_t *plane = heif_image_get_plane(image.get(), heif_channel_interleaved, &stride);
    const int channels = options.seeThrough ? 4 : 3;
    for (int y = 0; y < stored.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(stored.constScanLine(y));
        uint8_t *out = plane + qsizetype(y) * stride;
        for (int x = 0; x < stored.width(); ++x, out += channels) {
            out[0] = uint8_t(qRed(in[x]));
            out[1] = uint8_t(qGreen(in[x]));
            out[2] = uint8_t(qBlue(in[x]));
            if (options.seeThrough)
                out[3] = uint8_t(qAlpha(in[x]));
        }
    }
    if (options.phoneMetadata) {
        const QByteArray icc = QColorSpace(QColorSpace::DisplayP3).iccProfile();
        heif_image_set_raw_color_profile(image.get(), "prof", icc.constData(), size_t(icc.size()));
    }

    std::unique_ptr<heif_encoding_options, void (*)(heif_encoding_options *)> encoding(heif_encoding_options_alloc(),
                                                                                     heif_encoding_options_free);
    encoding->image_orientation = heif_orientation(options.orientation);
    heif_image_handle *handle = nullptr;
    if (heif_context_encode_image(context.get(), image.get(), encoder.get(), encoding.get(), &handle).code
        != heif_error_Ok)
        return {};
    if (options.phoneMetadata) {
        const QByteArray exif = exifTiff(Exif{options.orientation, "TanapikoTestCam", "TT-1", true});
        heif_context_add_exif_metadata(context.get(), handle, exif.constData(), int(exif.size()));
        const QByteArray xmp = "<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/"
                               "22-rdf-syntax-ns#'><rdf:Description xmlns:photoshop='http://ns.adobe.com/photoshop/1.0/'"
                               " photoshop:City='Kamakura'/></rdf:RDF></x:xmpmeta>";
        heif_context_add_XMP_metadata(context.get(), handle, xmp.constData(), int(xmp.size()));
    }
    heif_image_handle_release(handle);

    QByteArray bytes;
    heif_writer writer{};
    writer.writer_api_version = 1;
    writer.write = [](heif_context *, const void *data, size_t size, void *userdata) {
        static_cast<QByteArray *>(userdata)->append(static_cast<const char *>(data), qsizetype(size));
        return heif_error{heif_error_Ok, heif_suberror_Unspecified, "ok"};
    };
    if (heif_context_write(context.get(), &writer, &bytes).code != heif_error_Ok)
        return {};
    return bytes;
}

// The file with its "ispe" box (the size it declares) saying another size.
inline QByteArray heifClaiming(QByteArray heif, quint32 width, quint32 height)
{
    const qsizetype at = heif.indexOf("ispe");
    if (at < 0)
        return {};
    qToBigEndian(width, heif.data() + at + 8);
    qToBigEndian(height, heif.data() + at + 12);
    return heif;
}

} // namespace photos
