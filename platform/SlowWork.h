#pragma once
// Work too slow for the thread that paints (reading a camera's photo takes
// up to half a second): done on a thread of its own while the windows go
// on painting.
#include <functional>

namespace platform {

// Runs `work` on another thread and returns once it is done; what it throws
// is thrown here. Meanwhile the windows paint and the timers run, but what
// a person presses or clicks is dropped, the wait cursor shows and the
// game's events wait as under a message box. `work` touches no window.
void doSlowWork(const std::function<void()> &work);

} // namespace platform
