#pragma once
// A timer that ticks once per interval while it is enabled.
#include "Basic.h"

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

    bool Enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    Long Interval() const { return m_interval; }
    void setInterval(Long milliseconds);

    std::function<void()> Tick;

    // Deliver one tick now, as the timer would if it is enabled.
    void tickForTest();

private:
    void restart();

    std::unique_ptr<QTimer> m_timer;
    bool m_enabled = false;
    Long m_interval = 0;
};

} // namespace platform
