#pragma once
// A picture read from a file: what image, picture box and PaintPicture show.
#include <QString>
#include <memory>

class QImage;

namespace platform {

class Picture {
public:
    Picture() = default;
    bool isNull() const { return !m_image; }
    int pixelWidth() const;
    int pixelHeight() const;
    const QImage &image() const; // only for the layer and for tests
    static Picture fromImage(const QImage &image);

private:
    std::shared_ptr<const QImage> m_image;
};

// Read a JPEG, GIF, BMP or icon file. A missing file, a folder, a file that
// is not a picture or one too large to decode safely is a run-time error.
Picture loadPicture(const QString &path);

// The largest picture we agree to decode, in pixels.
constexpr long long MaxPicturePixels = 32LL * 1000 * 1000;
constexpr int MaxPictureSide = 16384;
constexpr qint64 MaxPictureFileBytes = 64LL * 1024 * 1024;

} // namespace platform
