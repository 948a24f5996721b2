#pragma once
// The clock that holds and waits are timed by: milliseconds that only move
// forward, whatever the wall clock does; a test drives its own.
#include <QtGlobal>

#include <functional>

namespace platform {

qint64 steadyMilliseconds();

namespace testing {
// The clock to read instead; empty: the steady clock again.
void setSteadyClock(std::function<qint64()> clock);
} // namespace testing

} // namespace platform
