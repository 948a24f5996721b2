// The clock: once a second it shows its value and moves on, down against
// the time limit or up when there is none.
#include "Clock.h"
#include "GameWindow.h"
#include "assets/GameSounds.h"
#include "platform/Sound.h"

using namespace platform;

void Clock::start(Mode mode, int level)
{
    if (mode == Mode::Child)
        m_next = rules::childClockStart;
    else if (level >= 0 && level <= rules::highestLevel)
        m_next = Integer(rules::adultClockStart[std::size_t(level)]);
}

Clock::Tick Clock::tick(Mode mode, int level)
{
    const Integer shown = m_next;
    const bool countsUp = mode == Mode::Child || level == rules::highestLevel;
    const bool timeUp = mode == Mode::Adult && shown == 0;
    m_next = Integer(countsUp ? m_next + 1 : m_next - 1);
    return {shown, timeUp, timeUp || m_next > rules::clockCap};
}

void GameWindow::tick()
{
    const Clock::Tick now = clock.tick(mode, level);
    clockLabel.setText(QString::number(now.shown));
    if (now.timeUp)
        sound::play(gameSounds::timeUp());
    if (now.gameEnds)
        endGame();
}
