#pragma once
// Inside the layer only.

namespace platform {

// A test pretends the screen's size (testing::setScreenPixels,
// testing::changeScreen) and maybe its density (0 when it does not).
bool screenPretended();
double pretendedDevicePixelRatio();
void pretendScreen(int width, int height, double devicePixelRatio);

// The program is over: stop the event loop (tests see it through their hook).
void programEnds(int exitCode);

} // namespace platform
