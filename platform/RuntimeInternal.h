#pragma once
// Inside the layer only.

namespace platform {

// A test pretends the screen's size (testing::setScreenPixels).
bool screenPretended();

// The program is over: stop the event loop (tests see it through their hook).
void programEnds(int exitCode);

} // namespace platform
