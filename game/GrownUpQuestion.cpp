#include "GrownUpQuestion.h"
#include "platform/core/Random.h"

#include <algorithm>
#include <utility>

namespace {
constexpr bool hasZeroDigit(int number)
{
    for (; number > 0; number /= 10)
        if (number % 10 == 0)
            return true;
    return false;
}

// The pad has no 0: every answer must be typed on it.
constexpr bool everyProductOnThePad()
{
    for (int a = rules::grownUpFactorLowest; a <= rules::grownUpFactorHighest; ++a)
        for (int b = a; b <= rules::grownUpFactorHighest; ++b)
            if (hasZeroDigit(a * b))
                return false;
    return true;
}
static_assert(everyProductOnThePad());
} // namespace

GrownUpQuestion::GrownUpQuestion(float seed)
{
    platform::RandomSequence chance(seed);
    const auto below = [&chance](int count) { return std::min(count - 1, int(chance.next() * float(count))); };
    // One of the pairs a <= b, each as likely as the others: their
    // products differ, so no answer comes up more often than another and
    // a guess that never changes is right one time in ten. Then either
    // number first.
    const int span = rules::grownUpFactorHighest - rules::grownUpFactorLowest + 1;
    int pair = below(span * (span + 1) / 2);
    int a = 0;
    while (pair >= span - a) {
        pair -= span - a;
        ++a;
    }
    m_first = rules::grownUpFactorLowest + a;
    m_second = m_first + pair;
    if (below(2) == 1)
        std::swap(m_first, m_second);
}

int GrownUpQuestion::answerDigits() const
{
    int digits = 1;
    for (int left = answer(); left >= 10; left /= 10)
        ++digits;
    return digits;
}

GrownUpQuestion::State GrownUpQuestion::type(int digit)
{
    if (m_state != State::Asking || digit < 0 || digit > 9)
        return m_state;
    m_typed = m_typed * 10 + digit;
    if (++m_typedDigits == answerDigits())
        m_state = m_typed == answer() ? State::Answered : State::Failed;
    return m_state;
}
