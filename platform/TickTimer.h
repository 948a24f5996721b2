#pragma once
// A timer that ticks once per interval while it is enabled.
#include "core/Numbers.h"

#include <functional>
#include <memory>

class QTimer;

namespace platform {

class TickTimer {
public:
    TickTimer();
    ~TickTimer();
    TickTimer(const TickTimer &) = delete;
    TickTimer &operator=(const TickTimer &) = delete;

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    int interval() const { return m_interval; }
    void setInterval(int milliseconds);

    std::function<void()> onTick; // runs once per interval while enabled

    // Deliver one tick now, as the timer would if it is enabled.
    void tickForTest();

private:
    void restart();

    std::unique_ptr<QTimer> m_timer;
    bool m_enabled = false;
    int m_interval = 0;
};

} // namespace platform
