#pragma once
// Whether the toolkit will find a display to open its windows on, asked
// before it starts: without one Qt ends the program with an abort and
// talk of reinstalling, where a person needs one plain line.
#include <QStringList>

namespace platform {

// False only when every window system the program would try (from
// -platform, else QT_QPA_PLATFORM, else X11 and Wayland) is one it needs a
// display for and none answers: X11 at -display or $DISPLAY, Wayland at
// $WAYLAND_DISPLAY (or wayland-0) in $XDG_RUNTIME_DIR. Platforms that need
// no display (offscreen, minimal, vnc, ...) are Qt's to judge. Opens no
// window and needs no application object.
bool displayReachable(const QStringList &arguments);

} // namespace platform
