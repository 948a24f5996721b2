#pragma once
// Work too slow for the thread that paints (reading a camera's photo takes
// up to half a second): done on a thread of its own while the windows go
// on painting and the event loop runs on, never inside an event loop of
// its own.
#include "InputGate.h"

#include <exception>
#include <functional>
#include <memory>

class QObject;
class QThread;

namespace platform {

class SlowWork {
public:
    explicit SlowWork(InputGate &gate = inputGate());
    // Waits for work still running: what it touches must outlive it.
    ~SlowWork();
    SlowWork(const SlowWork &) = delete;
    SlowWork &operator=(const SlowWork &) = delete;

    // Runs `work` on another thread and returns at once. Meanwhile the
    // gate is held (the game's events wait, what is pressed is dropped)
    // and the wait cursor shows. Once it has ended, the gate is let go and
    // `done` runs on this thread from the event loop, as a handler, with
    // what `work` threw (null when nothing). `work` touches no window.
    // One at a time: false, and nothing done, while another runs.
    bool start(std::function<void()> work, std::function<void(std::exception_ptr failure)> done);
    bool isRunning() const { return m_thread != nullptr; }

private:
    void finish();

    InputGate &m_gate;
    std::unique_ptr<QObject> m_receiver; // where the thread's end is reported
    std::unique_ptr<QThread> m_thread;
    std::unique_ptr<InputGate::Hold> m_hold;
    std::exception_ptr m_failure;
    std::function<void(std::exception_ptr)> m_done;
};

} // namespace platform
