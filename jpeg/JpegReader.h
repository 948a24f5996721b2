#pragma once
// The one JPEG reader of the game, through libjpeg itself, for the game's
// own pictures and a family's photos alike: reduced by 1/2, 1/4 or 1/8
// while it is decoded (a 24-megapixel photo is never held whole), only the
// part asked for converted, and any warning libjpeg gives (data cut short
// or corrupt) taken as a failure. Qt's own reader prints those warnings
// and returns the picture with the missing part filled in grey. A CMYK
// picture (print shops, scanners) is a picture: its colours are converted.
#include <QByteArray>
#include <QImage>
#include <QSize>

#include <optional>

namespace jpeg {

// The size the frame header declares; nothing when there is no readable
// header. Nothing is decoded.
std::optional<QSize> declaredSize(const QByteArray &bytes);

// The largest reduction libjpeg offers (1, 2, 4 or 8) that keeps `side`
// pixels at `atLeast` or more.
int reductionKeeping(int side, int atLeast);

struct Request {
    enum class Part {
        Whole,         // every row, read to the end of the data
        CentredSquare, // the largest centred square, its columns and rows only
        TopLeft,       // `topLeft` pixels from the top left corner, no more of the data read
    };
    Part part = Part::Whole;
    QSize topLeft;
    int reduction = 1; // 1, 2, 4 or 8
    // What libjpeg may keep for itself: a progressive JPEG holds every
    // coefficient of the picture at once.
    long memoryLimit = 16L * 1024 * 1024;
    // The most scans a progressive JPEG may take; 0 for no limit.
    int maxScans = 0;
    // The colour space of an embedded ICC profile given to the image.
    bool colourProfile = false;
    // The EXIF block handed back, wherever it stands among the headers.
    bool exif = false;
};

struct Decoded {
    enum class Failure { None, Corrupt, TooLarge };
    QImage image; // RGB32; null on a failure
    Failure failure = Failure::None;
    // The EXIF block's TIFF structure (after "Exif\0\0"), when asked for
    // and there is one.
    QByteArray exif;
};

Decoded decode(const QByteArray &bytes, const Request &request);

} // namespace jpeg
