// The clock: once a second it shows its value and moves on, down against
// the time limit or up when there is none.
#include "Clock.h"

#include <algorithm>

using namespace platform;

void Clock::start(Mode mode, int level)
{
    if (mode == Mode::Child)
        m_next = rules::childClockStart;
    else if (level >= rules::lowestLevel && level <= rules::highestLevel)
        m_next = Integer(rules::adultClockStart[std::size_t(level)]);
}

void Clock::resumeChild(Integer shown)
{
    m_next = Integer(std::clamp<int>(shown, rules::childClockStart, rules::childClockComesBackAtMost));
}

Clock::Tick Clock::tick(Mode mode, int level)
{
    const Integer shown = m_next;
    const bool countsUp = mode == Mode::Child || level == rules::highestLevel;
    const bool timeUp = mode == Mode::Adult && shown == 0;
    m_next = Integer(countsUp ? m_next + 1 : m_next - 1);
    return {shown, timeUp, timeUp || m_next > rules::clockCap};
}
