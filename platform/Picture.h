#pragma once
// A picture read from a file, with the sharper copies made for larger
// screens beside it (name@2x.jpg, name@3x.jpg): what images, picture boxes
// and paintPicture show.
#include "Zoom.h"
#include "core/Numbers.h"

#include <QImage>
#include <QRectF>
#include <QString>
#include <memory>

namespace platform {

class PictureData;

class Picture {
public:
    Picture() = default;
    bool isNull() const { return !m_data; }

    // The picture's size in design pixels: the pixels of its own file,
    // 15 twips each at zoom 1.
    int pixelWidth() const;
    int pixelHeight() const;

    // A picture made in memory, one pixel to a design pixel.
    static Picture fromImage(const QImage &image);

    // The whole picture scaled to width x height twips at zoom 1, with
    // pixels enough for `zoom` on this screen (up to the sharpest copy's);
    // itself when it already has that size. Null when it cannot be read.
    Picture scaledToTwips(Twips width, Twips height, Zoom zoom) const;

    // For the layer and for tests.
    // The whole picture, one pixel to a design pixel.
    QImage image() const;
    // Pixels that show `part` (design pixels) with at least `density` of
    // them to a design pixel where a sharper copy has them: the image, and
    // where in it the part lies.
    struct Pixels {
        QImage image;
        QRectF source;
    };
    Pixels pixelsFor(const QRectF &part, double density) const;
    // The whole picture scaled to `size`, from a copy with at least that
    // many pixels where there is one.
    QImage scaledTo(const QSize &size) const;

private:
    friend Picture loadPicture(const QString &path);
    std::shared_ptr<PictureData> m_data;
};

// Read a picture file: JPEG, GIF, PNG, BMP or an icon, whatever its name
// says. A missing file, a folder, a file that is not a picture, one that
// is corrupt or cut short, or one too large to read safely is a run-time
// error. A sharper copy beside it counts only if it is exactly 2 or 3 times
// the file's size and not older than the file.
Picture loadPicture(const QString &path);

// The largest picture we agree to read.
constexpr long long MaxPicturePixels = 32LL * 1000 * 1000;
constexpr int MaxPictureSide = 16384;
constexpr long long MaxPictureFileBytes = 64LL * 1024 * 1024;
// The sharpest copy beside a picture: name@3x.jpg.
constexpr int SharpestFactor = 3;

} // namespace platform
