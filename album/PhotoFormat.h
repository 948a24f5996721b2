#pragma once
// What a photo is, from its first bytes, whatever its name says.
#include <QByteArray>

namespace album {

enum class PhotoFormat {
    NotAPicture,
    Jpeg,
    Png,
    WebP,
    Gif,
    Bmp,
    // HEIC, HEIF and AVIF: ISO-BMFF with an image brand, what phones take.
    Heif,
    // Pictures the game cannot read: TIFF and the camera raw files built on
    // it, JPEG XL, Photoshop.
    Unsupported,
};

PhotoFormat recogniseFormat(const QByteArray &bytes);

// The name Qt's image readers know the format by; empty for none.
QByteArray qtFormatName(PhotoFormat format);

} // namespace album
