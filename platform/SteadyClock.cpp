/*
 * Milliseconds since the first real read, from a QElapsedTimer started on that call, unless a test
 * has set its own clock.
 */
#include "SteadyClock.h"

#include <QElapsedTimer>

namespace platform {

namespace {
std::function<qint64()> testClock;
}

qint64 steadyMilliseconds()
{
    if (testClock)
        return testClock();
    static const QElapsedTimer started = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return started.elapsed();
}

void testing::setSteadyClock(std::function<qint64()> clock)
{
    testClock = std::move(clock);
}

} // namespace platform
