#pragma once
// The question a grown-up answers after holding the corner's button, and
// a child does not: the product of two numbers from 6 to 9, typed on a pad
// of the digits by mouse, finger or keys (Tab or the arrows and Space, or
// the digits themselves). A wrong answer closes it, nothing opens, and the
// button waits (GrownUpLockout) before it asks again; Escape and "とじる"
// close it too, and cost no wait.
#include "game/GrownUpLockout.h"
#include "game/GrownUpQuestion.h"
#include "platform/CommandButton.h"
#include "platform/Label.h"
#include "platform/ModalForm.h"

#include <QCoreApplication>
#include <array>
#include <functional>
#include <memory>

class GrownUpsGate : public platform::ModalForm {
    Q_DECLARE_TR_FUNCTIONS(GrownUpsGate)

public:
    // lockout: the wait after wrong answers, which outlives the gate's
    // showing. onAnswered: the right answer typed, the gate already closed.
    GrownUpsGate(platform::Zoom zoom, GrownUpLockout &lockout, std::function<void()> onAnswered);

    // A new question drawn from `seed`, shown over the game; none while a
    // wrong answer's wait lasts. True when it is asked.
    bool ask(float seed);
    // A digit typed, on the pad or by its key.
    void type(int digit);

    const GrownUpQuestion &question() const { return *m_question; }
    // The pad's key that carries `digit`, 1 ... 9.
    platform::CommandButton &padKey(int digit);

    // What the corner's button says while it waits: "あと 3分".
    static QString waitText(int minutes);

    platform::Label titleLabel{*this};
    platform::Label askLabel{*this};      // what to do
    platform::Label questionLabel{*this}; // "7 × 8 = ?", then what is typed
    std::array<std::unique_ptr<platform::CommandButton>, rules::grownUpPadSize> pad;
    platform::CommandButton closeButton{*this}; // "とじる"

protected:
    void onKeyPress(int character) override;

private:
    void showQuestion();

    GrownUpLockout &m_lockout;
    std::function<void()> m_onAnswered;
    std::unique_ptr<GrownUpQuestion> m_question;
};
