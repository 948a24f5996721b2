/*
 * Scales the 800 x 600 design to a screen, within the platform's zoom limits.
 */
#include "DesignZoom.h"
#include "platform/Zoom.h"

#include <algorithm>

namespace {
constexpr double DesignWidth = 800;
constexpr double DesignHeight = 600;
} // namespace

double zoomToFill(double width, double height)
{
    // The tighter axis wins: 1920 x 1080 gives min(2.4, 1.8) = 1.8.
    const double fill = std::min(width / DesignWidth, height / DesignHeight);
    return std::clamp(fill, platform::MinZoom, platform::MaxZoom);
}

double zoomThatFits(double asked, double width, double height)
{
    return std::min(asked, zoomToFill(width, height));
}
