#pragma once
// The program's windows as startProgram and the splash window make them:
// each one's single instance, looked up without making it.
#include "platform/Forms.h"

// The window of type T once it has been made, otherwise nullptr.
template <class T>
T *defaultWindow()
{
    for (auto &form : platform::Forms::defaultInstances())
        if (auto *found = dynamic_cast<T *>(form.get()))
            return found;
    return nullptr;
}

// How many windows of type T have been made.
template <class T>
int defaultWindowsOf()
{
    int count = 0;
    for (auto &form : platform::Forms::defaultInstances())
        if (dynamic_cast<T *>(form.get()))
            ++count;
    return count;
}

// Made, loaded and on the screen.
template <class T>
bool windowOpen()
{
    const T *window = defaultWindow<T>();
    return window && window->isLoaded() && window->window()->isVisible();
}
