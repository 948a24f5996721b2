#pragma once
// The question between the grown-ups' button and their corner: a few
// different numbers from 1 to 9, named in words ("ご, に, はち"), to be
// pressed in that order on a pad of the nine laid out in a shuffled order.
// A grown-up who reads answers it at once; a child who mashes keys does
// not: the first wrong number ends it, and as no number comes twice, a
// key leant on never answers it.
#include "Rules.h"

#include <array>

class GrownUpQuestion {
public:
    enum class State {
        Asking,   // waiting for the next number
        Answered, // every number pressed in order: the corner opens
        Failed,   // a wrong number: the question closes, nothing opens
    };

    // The numbers and the pad's order drawn from `seed`: the same seed asks
    // the same question.
    explicit GrownUpQuestion(float seed);

    // The numbers to press, in order.
    const std::array<int, rules::grownUpAnswerLength> &answer() const { return m_answer; }
    // The pad's numbers, in the order its keys are laid out.
    const std::array<int, rules::grownUpPadSize> &pad() const { return m_pad; }

    // A number pressed; once answered or failed, nothing changes it.
    State press(int number);
    State state() const { return m_state; }
    // How many of the numbers have been pressed right so far.
    int pressedRight() const { return m_pressedRight; }

private:
    std::array<int, rules::grownUpAnswerLength> m_answer{};
    std::array<int, rules::grownUpPadSize> m_pad{};
    int m_pressedRight = 0;
    State m_state = State::Asking;
};
