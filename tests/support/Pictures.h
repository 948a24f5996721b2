#pragma once
// Picture files made on the spot, for checking what the game does with
// pictures that are not what their names say.
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <QList>
#include <QPair>

#include "JpegFrameHeader.h"

// The image in the given file format.
inline QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// The image as a progressive JPEG: its scans refine the whole picture one
// after another, so a decoder must keep every coefficient at once.
inline QByteArray progressiveJpeg(const QImage &image, int quality = 90)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    writer.setProgressiveScanWrite(true);
    if (!writer.write(image))
        return {};
    return bytes;
}

// JPEGs damaged as copies, downloads and editors damage them, made from a
// whole baseline JPEG of about 378 x 378 pixels (a puzzle picture): every
// one is corrupt or cut short, and none may cost much memory to refuse.
inline QList<QPair<const char *, QByteArray>> damagedJpegs(const QByteArray &jpeg)
{
    const QByteArray half = jpeg.left(jpeg.size() / 2);
    const QImage image = QImage::fromData(jpeg, "JPEG");
    const QSize size = image.size();
    return {
        // A copy broken off halfway: a decoder would fill the rest with grey.
        {"cut in half", half},
        // The same, closed as if it were whole.
        {"cut in half, end marker appended", half + QByteArray("\xFF\xD9", 2)},
        // Just inside the size limits, with the small picture's data.
        {"claims 16384 x 1953", jpegClaiming(jpeg, 16384, 1953)},
        // One row of 16-pixel blocks more than the data holds.
        {"claims a little more than its data", jpegClaiming(jpeg, size.width(), size.height() + 16)},
        // Progressive, declaring 8000 x 4000 (no more pixels than the limit
        // allows): its coefficients alone would take some 100 MB, more
        // than the decoder may keep.
        {"progressive claiming 8000 x 4000", jpegClaiming(progressiveJpeg(image), 8000, 4000)},
    };
}

// A camera photo: 4000 x 3000 pixels of fine detail, which is what makes a
// JPEG slow to decode and large to hold.
inline QImage cameraPhoto()
{
    QImage image(4000, 3000, QImage::Format_RGB32);
    quint32 state = 2463534242u;
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            const int noise = int(state & 63);
            line[x] = qRgb((x / 7 + noise) & 255, (y / 5 + noise * 2) & 255, ((x + y) / 11 + noise) & 255);
        }
    }
    return image;
}
