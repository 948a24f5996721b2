#pragma once
// The question a grown-up answers after holding the corner's button, and
// a child who mashes keys or leans on one does not: three numbers named in
// words, pressed in order on a pad of the nine, by mouse, finger or keys
// (Tab or the arrows and Space, or the digits themselves). A wrong number
// closes it and nothing opens; so do Escape and "とじる".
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
    // onAnswered: every number pressed in order, the gate already closed.
    GrownUpsGate(platform::Zoom zoom, std::function<void()> onAnswered);

    // A new question drawn from `seed`, shown over the game.
    void ask(float seed);
    // A number pressed, on the pad or by its key.
    void press(int number);

    const GrownUpQuestion &question() const { return *m_question; }
    // The pad's key that carries `number`.
    platform::CommandButton &padKey(int number);

    // The number written out in the game's language: "ご" for 5.
    static QString numberWord(int number);

    platform::Label titleLabel{*this};
    platform::Label askLabel{*this};   // what to do
    platform::Label wordsLabel{*this}; // the numbers, in words
    std::array<std::unique_ptr<platform::CommandButton>, rules::grownUpPadSize> pad;
    platform::CommandButton closeButton{*this}; // "とじる"

protected:
    void onKeyPress(int character) override;

private:
    std::function<void()> m_onAnswered;
    std::unique_ptr<GrownUpQuestion> m_question;
};
