#pragma once
// How far apart two images are, pixel by pixel: the mean difference of a channel.
#include <QImage>

#include <cstdlib>

// Calls each(p, q) with the pixels at one place in `a` and in `b`, row by
// row; false (and no call) when the sizes differ.
template <class Each>
bool forEachPixelPair(const QImage &a, const QImage &b, Each each)
{
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            each(a.pixel(x, y), b.pixel(x, y));
    return true;
}

// How far apart two images of one size are: the mean difference per colour
// channel (red, green, blue); 256 when the sizes differ.
inline double meanDifference(const QImage &a, const QImage &b)
{
    double sum = 0;
    const bool sameSize = forEachPixelPair(a, b, [&](QRgb p, QRgb q) {
        sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
    });
    return sameSize ? sum / (3.0 * a.width() * a.height()) : 256;
}
