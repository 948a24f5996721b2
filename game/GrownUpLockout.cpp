#include "GrownUpLockout.h"
#include "Rules.h"

#include <algorithm>

namespace {
constexpr GrownUpLockout::Milliseconds minute = 60 * 1000;
}

GrownUpLockout::Milliseconds GrownUpLockout::waitAfter(int wrongInARow)
{
    if (wrongInARow <= 0)
        return 0;
    Milliseconds minutes = rules::grownUpFirstWaitMinutes;
    for (int n = 1; n < wrongInARow && minutes < rules::grownUpLongestWaitMinutes; ++n)
        minutes *= 2;
    return std::min<Milliseconds>(minutes, rules::grownUpLongestWaitMinutes) * minute;
}

void GrownUpLockout::wrongAnswer(Milliseconds now)
{
    ++m_wrongInARow;
    m_waitFrom = now;
    m_wait = waitAfter(m_wrongInARow);
}

void GrownUpLockout::rightAnswer()
{
    m_wrongInARow = 0;
    m_wait = 0;
}

// Never longer than the wait itself, should the clock be read from
// somewhere behind the time of the wrong answer.
GrownUpLockout::Milliseconds GrownUpLockout::waitLeft(Milliseconds now) const
{
    return std::clamp<Milliseconds>(m_waitFrom + m_wait - now, 0, m_wait);
}

int GrownUpLockout::minutesLeft(Milliseconds now) const
{
    return int((waitLeft(now) + minute - 1) / minute);
}
