#pragma once
// The clock: counts the adult's time limit down, or counts up where there is
// none, and says when the game ends with it.
#include "Rules.h"
#include "platform/core/Numbers.h"

class Clock {
public:
    // The value of a new game's first tick. A level outside the rules'
    // table leaves the clock where it was.
    void start(Mode mode, int level);

    struct Tick {
        platform::Integer shown; // the value the clock shows now
        bool timeUp;             // the adult's time has run out
        bool gameEnds;           // the time is up, or the display has reached its end
    };
    // A child's kept puzzle comes back: the clock goes on from where it
    // stood, held below its stop.
    void resumeChild(platform::Integer shown);

    // One second: the value to show, then on to the next.
    Tick tick(Mode mode, int level);

    // What the next tick will show.
    platform::Integer nextValue() const { return m_next; }

private:
    platform::Integer m_next = 0;
};
