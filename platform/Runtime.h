#pragma once
// The running program: where handlers are called from, how an error that no
// handler takes ends the program, the message box and the screen.
#include "core/Numbers.h"

#include <QString>
#include <functional>
#include <memory>

namespace platform {

// Run one event handler to its end. A run-time error that escapes it is
// shown in a message box and ends the program.
void runHandler(const std::function<void()> &handler);

// A modal message box with an OK button only, titled "tanapiko": a window
// of the window in front, above it, and never larger than its screen (a
// line too long is shortened in its middle, lines past what fits are left
// out). It holds the input gate (inputGate()) while it is open.
void showMessage(const QString &text);

// End the program after an error: every window goes, the event loop stops.
void endProgram();

// The screen's size in logical pixels, after the desktop's own scaling.
int screenPixelWidth();
int screenPixelHeight();

// Hooks for tests and tools: they replace what a person would see.
namespace testing {
void setMessageBoxHandler(std::function<void(const QString &text)> handler);
void setEndHandler(std::function<void()> handler);
void setScreenPixels(int width, int height); // 0, 0: the real screen
} // namespace testing

// Start the program: set up the toolkit, call the startup procedure, run
// the events until the last window is gone. What the startup returns (the
// program with its windows) lives until then. Returns the exit status.
// Where no window system can be opened (no platform plug-in, or none that
// reaches its display), the program ends with status 1 after printing the
// line noDisplay gives on standard error, and nothing else.
int run(int &argc, char **argv, const std::function<std::shared_ptr<void>()> &startup,
        const std::function<QString()> &noDisplay);

} // namespace platform
