#pragma once
// Inside the layer only.

namespace platform {

// A test pretends the screen's size (testing::setScreenPixels).
bool screenPretended();

// The program is over: stop the event loop (tests see it through their hook).
void programEnds(int exitCode);

// While one lives, a message box or a dialog that stands for one is open:
// the game's events wait (messageBoxOpen()).
class OpenMessageBox {
public:
    OpenMessageBox();
    ~OpenMessageBox();
    OpenMessageBox(const OpenMessageBox &) = delete;
    OpenMessageBox &operator=(const OpenMessageBox &) = delete;
};

} // namespace platform
