#pragma once
// Whether one of the program's windows is up.
#include "platform/Form.h"

#include <QWidget>

// Made, loaded and on the screen.
inline bool windowOpen(const platform::Form *window)
{
    return window && window->isLoaded() && window->window()->isVisible();
}
