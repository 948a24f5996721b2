#pragma once
// Inside the layer only: twips to pixels and back. A twip is 1/15 of a
// logical pixel at zoom 1; the zoom makes every twip z times larger on the
// screen, and Qt scales logical pixels to the device on top of that.
#include "core/Numbers.h"
#include "Zoom.h"

#include <QRectF>
#include <algorithm>
#include <cmath>

namespace platform {

constexpr double TwipsPerPixel = 15.0;

inline double toTwips(double pixels) { return pixels * TwipsPerPixel / zoom(); }
inline double toPixelsF(double twips) { return twips * zoom() / TwipsPerPixel; }
inline int toPixels(double twips) { return static_cast<int>(std::lround(toPixelsF(twips))); }
inline QRectF toPixelsF(const TwipsRect &r)
{
    return {toPixelsF(r.left), toPixelsF(r.top), toPixelsF(r.width), toPixelsF(r.height)};
}

// A stroke `designPixels` wide at zoom 1, in whole device pixels: crisp at
// any zoom and device scale.
inline int strokeDevicePixels(double designPixels, double devicePixelRatio)
{
    return std::max(1, static_cast<int>(std::lround(designPixels * zoom() * devicePixelRatio)));
}

} // namespace platform
