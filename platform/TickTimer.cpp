#include "TickTimer.h"
#include "InputGate.h"
#include "Runtime.h"

#include <QTimer>

namespace platform {

TickTimer::TickTimer()
    : m_timer(std::make_unique<QTimer>())
{
    m_timer->setTimerType(Qt::CoarseTimer);
    QObject::connect(m_timer.get(), &QTimer::timeout, m_timer.get(), [this] {
        // A tick that falls while a message box waits is dropped, not made
        // up later: every handler runs to its end before the next.
        if (m_enabled && onTick && !inputGate().isClosed())
            runHandler(onTick);
    });
}

TickTimer::~TickTimer() = default;

void TickTimer::setEnabled(bool enabled)
{
    m_enabled = enabled;
    restart();
}

void TickTimer::setInterval(int milliseconds)
{
    m_interval = milliseconds;
    restart();
}

void TickTimer::restart()
{
    if (m_enabled && m_interval > 0)
        m_timer->start(m_interval); // enabling starts a fresh interval
    else
        m_timer->stop();
}

void TickTimer::tickForTest()
{
    if (m_enabled && onTick)
        runHandler(onTick);
}

} // namespace platform
