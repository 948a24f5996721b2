/*
 * Keeps one zoom for the whole program, clamped to MinZoom ... MaxZoom whenever set.
 */
#include "Zoom.h"

#include <algorithm>

namespace platform {

namespace {
double currentZoom = 1.0;
}

double zoom()
{
    return currentZoom;
}

void setZoom(double zoom)
{
    currentZoom = std::clamp(zoom, MinZoom, MaxZoom);
}

} // namespace platform
