#include "GrownUpQuestion.h"
#include "platform/core/Random.h"

#include <algorithm>

GrownUpQuestion::GrownUpQuestion(float seed)
{
    platform::RandomSequence chance(seed);
    const auto below = [&chance](int count) { return std::min(count - 1, int(chance.next() * float(count))); };
    // The pad shuffled (Fisher-Yates), then the answer drawn from what is
    // left of the nine, so no number comes twice.
    for (int i = 0; i < rules::grownUpPadSize; ++i)
        m_pad[std::size_t(i)] = i + 1;
    for (int i = rules::grownUpPadSize - 1; i > 0; --i)
        std::swap(m_pad[std::size_t(i)], m_pad[std::size_t(below(i + 1))]);
    std::array<int, rules::grownUpPadSize> left{};
    for (int i = 0; i < rules::grownUpPadSize; ++i)
        left[std::size_t(i)] = i + 1;
    for (int i = 0; i < rules::grownUpAnswerLength; ++i) {
        const int pick = i + below(rules::grownUpPadSize - i);
        std::swap(left[std::size_t(i)], left[std::size_t(pick)]);
        m_answer[std::size_t(i)] = left[std::size_t(i)];
    }
}

GrownUpQuestion::State GrownUpQuestion::press(int number)
{
    if (m_state != State::Asking)
        return m_state;
    if (number != m_answer[std::size_t(m_pressedRight)]) {
        m_state = State::Failed;
        return m_state;
    }
    if (++m_pressedRight == rules::grownUpAnswerLength)
        m_state = State::Answered;
    return m_state;
}
