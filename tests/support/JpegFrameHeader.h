#pragma once
// A JPEG's frame header, to make real JPEGs that claim another size.
#include <QByteArray>

// Where the JPEG's start-of-frame marker is (baseline, extended or
// progressive), or -1.
inline qsizetype jpegFrameHeader(const QByteArray &jpeg)
{
    auto byteAt = [&](qsizetype i) { return int(uchar(jpeg.at(i))); };
    qsizetype i = 2; // after the start-of-image marker
    while (i + 9 < jpeg.size() && byteAt(i) == 0xFF) {
        const int marker = byteAt(i + 1);
        if (marker >= 0xC0 && marker <= 0xC2)
            return i;
        i += 2 + (byteAt(i + 2) << 8 | byteAt(i + 3));
    }
    return -1;
}

// A real JPEG whose frame header claims another size; the scan data stays
// that of the original. Empty when the JPEG has no frame header.
inline QByteArray jpegClaiming(QByteArray jpeg, int width, int height)
{
    const qsizetype i = jpegFrameHeader(jpeg);
    if (i < 0)
        return {};
    jpeg[i + 5] = char(height >> 8);
    jpeg[i + 6] = char(height & 0xFF);
    jpeg[i + 7] = char(width >> 8);
    jpeg[i + 8] = char(width & 0xFF);
    return jpeg;
}
