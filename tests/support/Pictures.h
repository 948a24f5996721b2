#pragma once
// Picture files made on the spot, for checking what the game does with
// pictures that are not what their names say.
#include <QBuffer>
#include <QByteArray>
#include <QImage>

// The image in the given file format.
inline QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A real JPEG whose frame header claims another size; the scan data stays
// that of the original. Empty when the JPEG has no frame header.
inline QByteArray jpegClaiming(QByteArray jpeg, int width, int height)
{
    auto byteAt = [&](qsizetype i) { return int(uchar(jpeg.at(i))); };
    qsizetype i = 2; // after the start-of-image marker
    while (i + 9 < jpeg.size() && byteAt(i) == 0xFF) {
        const int marker = byteAt(i + 1);
        if (marker >= 0xC0 && marker <= 0xC2) { // start of frame
            jpeg[i + 5] = char(height >> 8);
            jpeg[i + 6] = char(height & 0xFF);
            jpeg[i + 7] = char(width >> 8);
            jpeg[i + 8] = char(width & 0xFF);
            return jpeg;
        }
        i += 2 + (byteAt(i + 2) << 8 | byteAt(i + 3));
    }
    return {};
}
