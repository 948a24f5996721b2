#pragma once
// Inside the layer only: a launcher's startup id handed to the X11 window
// manager, so that it lets a running game come forward when a desktop
// starts it again (its focus-stealing prevention goes by the launch's time).
#include <QByteArray>

class QWidget;

namespace platform {

// Nothing when the game does not run on X11 or the id is empty.
void offerStartupId(QWidget *window, const QByteArray &startupId);

} // namespace platform
