#pragma once
// Inside the layer only.

namespace platform {

// The program is over: stop the event loop (tests see it through their hook).
void programEnds(int exitCode);

} // namespace platform
