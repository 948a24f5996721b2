#pragma once
// How much larger than its design a window is drawn: positions, sizes,
// fonts, lines and pictures all grow by the zoom, while the game's own
// numbers stay in twips. A twip is 1/15 of a logical pixel at zoom 1; Qt
// scales logical pixels to the device on top of that.
//
// Each window is made with its zoom and hands it to its controls; the
// program decides it once, from the screen, before the first window.
#include "core/Numbers.h"

#include <QRectF>
#include <algorithm>
#include <cmath>

namespace platform {

constexpr double TwipsPerPixel = 15.0;

// Below this, texts would be too small to read.
constexpr double MinZoom = 0.5;
constexpr double MaxZoom = 4.0;

class Zoom {
public:
    // The design's own size.
    constexpr Zoom() = default;
    constexpr explicit Zoom(double factor) : m_factor(std::clamp(factor, MinZoom, MaxZoom)) {}

    constexpr double factor() const { return m_factor; }
    bool operator==(const Zoom &) const = default;

    double toTwips(double pixels) const { return pixels * TwipsPerPixel / m_factor; }
    double toPixelsF(double twips) const { return twips * m_factor / TwipsPerPixel; }
    int toPixels(double twips) const { return static_cast<int>(std::lround(toPixelsF(twips))); }
    QRectF toPixelsF(const TwipsRect &r) const
    {
        return {toPixelsF(r.left), toPixelsF(r.top), toPixelsF(r.width), toPixelsF(r.height)};
    }
    // A stroke `designPixels` wide at zoom 1, in whole device pixels: crisp
    // at any zoom and device scale.
    int strokeDevicePixels(double designPixels, double devicePixelRatio) const
    {
        return std::max(1, static_cast<int>(std::lround(designPixels * m_factor * devicePixelRatio)));
    }

private:
    double m_factor = 1.0;
};

} // namespace platform
