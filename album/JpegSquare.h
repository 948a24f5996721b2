#pragma once
// A JPEG's centred square, read through libjpeg itself: reduced by 1/2,
// 1/4 or 1/8 while it is decoded (a 24-megapixel photo is never held
// whole), only the square's columns and rows converted, and any warning
// libjpeg gives (data cut short or corrupt) taken as a failure. Qt's own
// reader prints those warnings and returns the picture with the missing
// part filled in grey, which would make a half-grey puzzle.
#include <QByteArray>
#include <QImage>
#include <QSize>

#include <optional>

namespace album {

// The size the frame header declares; nothing when there is no readable
// header.
std::optional<QSize> jpegDeclaredSize(const QByteArray &bytes);

struct JpegSquare {
    enum class Failure { None, Corrupt, TooLarge };
    // The centred square of the picture as stored (before its EXIF
    // orientation), reduced to no less than `atLeast` pixels a side where
    // the picture has them. RGB32, with the colour space of an embedded
    // ICC profile.
    QImage image;
    Failure failure = Failure::None;
};

JpegSquare decodeJpegSquare(const QByteArray &bytes, int atLeast);

} // namespace album
