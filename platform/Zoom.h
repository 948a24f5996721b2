#pragma once
// How much larger than its design everything is drawn: positions, sizes,
// fonts, lines and pictures all grow by the zoom, while the game's own
// numbers stay in twips.
namespace platform {

// Below this, texts would be too small to read.
constexpr double MinZoom = 0.5;
constexpr double MaxZoom = 4.0;

// The zoom of this run: 1 until it is set, before the first window.
double zoom();
void setZoom(double zoom);

} // namespace platform
