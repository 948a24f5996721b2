#pragma once
// The windows on the screen, in the order they were loaded, and the rule
// that the program ends with its last window. Each window is owned by
// whoever made it.
#include "Form.h"

#include <QByteArray>
#include <vector>

namespace platform::Forms {

bool anyLoaded();
int loadedCount();

// The window last shown comes to the front, as when a second start asks:
// restored if minimised (a full-screen window stays full-screen), raised
// and activated, and a message box it has open raised and activated above
// it. A window still loading (one whose start-up put up a box) is not
// shown early: the box and the window already on the screen come forward. activationToken is the launcher's, passed on to the window system
// (Wayland's XDG_ACTIVATION_TOKEN) so that it lets the game come forward.
void bringToFront(const QByteArray &activationToken = {});

// Inside the layer.
// The window a message box or dialog belongs to: the last loaded form that
// is on the screen (minimised counts); null when none is.
QWidget *frontWindow();
// That window's zoom; while none is on the screen, the zoom of the last
// loaded (a window whose load puts up a box); the design's own when there
// is none.
Zoom frontZoom();
void noteLoaded(Form *form);
void noteUnloaded(Form *form); // may end the program once the handler is done
void forget(Form *form);       // a form being destroyed
std::vector<Form *> &loaded(); // in the order loaded
void closeAll();

} // namespace platform::Forms
