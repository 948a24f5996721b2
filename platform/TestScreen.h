#pragma once
// For tests only: the screen changing under the windows, as when a monitor
// is unplugged or the desktop's resolution or scale is changed.
namespace platform::testing {

// The screen every window stands on becomes width x height logical pixels
// with `devicePixelRatio` device pixels to one (0: the screen's own), and
// each loaded window is told, as the window system tells of a real change.
void changeScreen(int width, int height, double devicePixelRatio = 0);

} // namespace platform::testing
