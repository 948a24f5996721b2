#pragma once
// The program's windows: one default instance of each form, created when
// first asked for, and the rule that the program ends with its last window.
#include "Form.h"

#include <QByteArray>

#include <memory>
#include <vector>

namespace platform::Forms {

std::vector<std::unique_ptr<Form>> &defaultInstances();

// The window's one instance, made from `arguments` the first time it is
// asked for; it lives until the program ends.
template <class T, class... Arguments>
T &instance(Arguments &&...arguments)
{
    for (auto &form : defaultInstances())
        if (auto *found = dynamic_cast<T *>(form.get()))
            return *found;
    defaultInstances().push_back(std::make_unique<T>(std::forward<Arguments>(arguments)...));
    return static_cast<T &>(*defaultInstances().back());
}

template <class T>
bool exists()
{
    for (auto &form : defaultInstances())
        if (dynamic_cast<T *>(form.get()))
            return true;
    return false;
}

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
void noteLoaded(Form *form);
void noteUnloaded(Form *form); // may end the program once the handler is done
void forget(Form *form);       // a form being destroyed
void closeAll();
void destroyAll();

} // namespace platform::Forms
