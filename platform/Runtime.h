#pragma once
// The running program: where handlers are called from, how an error that no
// handler takes ends the program, the message box, the program folder and
// the screen.
#include "Basic.h"

#include <QString>
#include <functional>

namespace platform {

// Run one event handler to its end. A run-time error that escapes it is
// shown in a message box and ends the program.
void runHandler(const std::function<void()> &handler);

// A modal message box with an OK button only, titled "tanapiko".
void MsgBox(const QString &text);

// True while a message box is open: events of the game wait for it.
bool messageBoxOpen();

// End the program: every window goes, the event loop stops.
void End();

namespace App {
// The program's folder, without a trailing separator.
QString Path();
// App.Path followed directly by a name such as "\re.ken"; the backslash
// becomes this system's separator.
QString pathOf(const QString &entry);
} // namespace App

namespace Screen {
// The screen's size in twips.
Single Width();
Single Height();
} // namespace Screen

// Hooks for tests and tools: they replace what a person would see.
namespace testing {
void setMessageBoxHandler(std::function<void(const QString &text)> handler);
void setEndHandler(std::function<void()> handler);
void setAppPath(const QString &path); // empty: the real folder
void setScreenPixels(int width, int height); // 0, 0: the real screen
} // namespace testing

// Start the program: set up the toolkit, call the startup procedure, run
// the events until the last window is gone.
int run(int &argc, char **argv, void (*startup)());

} // namespace platform
