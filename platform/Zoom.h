#pragma once
// How much larger than its design everything is drawn: positions, sizes,
// fonts, lines and pictures all grow by the zoom, while the game's own
// numbers stay in twips.
namespace platform {

constexpr double MinZoom = 1.0;
constexpr double MaxZoom = 4.0;

// The zoom of this run: 1 until it is set, before the first window.
double zoom();
void setZoom(double zoom);

} // namespace platform
