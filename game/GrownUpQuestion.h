#pragma once
// The question between the grown-ups' button and their corner: the product
// of two numbers from 6 to 9 ("7 × 8"), typed on a pad of the digits. A
// grown-up answers it at a glance; a child who reads the numbers cannot,
// and one who guesses or mashes keys is wrong nine times in ten at best.
// The answer is judged once it has as many digits as the product, so a
// half-typed answer tells nothing.
#include "Rules.h"

class GrownUpQuestion {
public:
    enum class State {
        Asking,   // waiting for the next digit
        Answered, // the product typed: the corner opens
        Failed,   // another number typed: the question closes, nothing opens
    };

    // The two numbers drawn from `seed`: the same seed asks the same.
    explicit GrownUpQuestion(float seed);

    int first() const { return m_first; }
    int second() const { return m_second; }
    int answer() const { return m_first * m_second; }
    // How many digits the answer has, and so how many are typed.
    int answerDigits() const;

    // A digit 0 ... 9 typed; anything else, or a digit once the question is
    // answered or failed, changes nothing.
    State type(int digit);
    State state() const { return m_state; }
    // What has been typed so far, as a number, and how many digits of it.
    int typed() const { return m_typed; }
    int typedDigits() const { return m_typedDigits; }

private:
    int m_first = rules::grownUpFactorLowest;
    int m_second = rules::grownUpFactorLowest;
    int m_typed = 0;
    int m_typedDigits = 0;
    State m_state = State::Asking;
};
