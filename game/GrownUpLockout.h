#pragma once
// The wait after a wrong answer to the grown-ups' question: the corner's
// button cannot be held until it is over. It is a minute after the first
// wrong answer and twice as long after each further one in a row, up to
// the longest; a right answer starts afresh. A grown-up's slip costs a
// minute, while a child who guesses, however patient, is soon kept waiting
// longer than a child waits. Kept for the run only: a child's presses
// never outlast it.
#include <cstdint>

class GrownUpLockout {
public:
    using Milliseconds = std::int64_t;

    // The wait that follows the `wrongInARow`-th wrong answer in a row.
    static Milliseconds waitAfter(int wrongInARow);

    // Times are on a clock that only moves forward, from outside.
    void wrongAnswer(Milliseconds now);
    void rightAnswer();

    // What is left of the wait at `now`; 0 when the button may be held.
    Milliseconds waitLeft(Milliseconds now) const;
    // The same in whole minutes, rounded up, as a grown-up is told it.
    int minutesLeft(Milliseconds now) const;
    int wrongInARow() const { return m_wrongInARow; }

private:
    int m_wrongInARow = 0;
    Milliseconds m_waitFrom = 0;
    Milliseconds m_wait = 0;
};
