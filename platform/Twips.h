#pragma once
// Positions and sizes are twips: 15 to a logical pixel. Qt scales logical
// pixels to the device, so a 2x screen shows the same layout, sharper.
#include "Numbers.h"

#include <QRectF>
#include <cmath>

namespace platform {

constexpr double TwipsPerPixel = 15.0;

inline double toTwips(double pixels) { return pixels * TwipsPerPixel; }
inline double toPixelsF(double twips) { return twips / TwipsPerPixel; }
inline int toPixels(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixel)); }
inline QRectF toPixelsF(const TwipsRect &r)
{
    return {toPixelsF(r.left), toPixelsF(r.top), toPixelsF(r.width), toPixelsF(r.height)};
}

} // namespace platform
