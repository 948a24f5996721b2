#include "GrownUpsGate.h"
#include "platform/Color.h"
#include "platform/SteadyClock.h"

#include <algorithm>

using namespace platform;

namespace {
const QString Gothic = QStringLiteral("ＭＳ Ｐゴシック");

// The pad's keys: three rows of three, under the question.
constexpr Twips padLeft = 1050;
constexpr Twips padTop = 1900;
constexpr Twips keyWidth = 1000;
constexpr Twips keyHeight = 650;
constexpr Twips keyStep = 1100;
constexpr Twips rowStep = 750;
} // namespace

GrownUpsGate::GrownUpsGate(Zoom zoom, GrownUpLockout &lockout, std::function<void()> onAnswered)
    : ModalForm(zoom)
    , m_lockout(lockout)
    , m_onAnswered(std::move(onAnswered))
    , m_question(std::make_unique<GrownUpQuestion>(0.0f))
{
    setFrameStyle(Frame::NoTitleBar);
    setTitle(tr("おとなの かくにん"));
    setBackColor(rgb(0, 0, 0));
    setWidth(5400);
    setHeight(5400);
    // A grey edge: the window stands out from the black game behind it.
    const Color edge = rgb(128, 128, 128);
    drawLine(0, 0, 5385, 0, edge);
    drawLine(0, 5385, 5385, 5385, edge);
    drawLine(0, 0, 0, 5385, edge);
    drawLine(5385, 0, 5385, 5400, edge);

    titleLabel.setGeometry(300, 210, 4800, 405);
    titleLabel.setTransparent(true);
    titleLabel.setForeColor(rgb(255, 255, 255));
    titleLabel.setFont({Gothic, 18, true});
    titleLabel.setAlignment(Label::Alignment::Center);
    titleLabel.setText(tr("おとなの かくにん"));

    askLabel.setGeometry(300, 780, 4800, 330);
    askLabel.setTransparent(true);
    askLabel.setForeColor(rgb(192, 192, 192));
    askLabel.setFont({Gothic, 12, false});
    askLabel.setAlignment(Label::Alignment::Center);
    //: Above a sum like 7 × 8, whose answer a grown-up types on the pad below
    askLabel.setText(tr("こたえを おしてください:"));

    questionLabel.setGeometry(300, 1200, 4800, 450);
    questionLabel.setTransparent(true);
    questionLabel.setForeColor(rgb(255, 230, 150));
    questionLabel.setFont({Gothic, 18, true});
    questionLabel.setAlignment(Label::Alignment::Center);

    // The digits in the order a telephone's pad has them.
    std::vector<const Control *> order;
    for (std::size_t i = 0; i < pad.size(); ++i) {
        const int digit = int(i) + 1;
        pad[i] = std::make_unique<CommandButton>(*this);
        CommandButton &key = *pad[i];
        key.setGeometry(padLeft + Twips(i % 3) * keyStep, padTop + Twips(i / 3) * rowStep, keyWidth, keyHeight);
        key.setFont({Gothic, 18, true});
        key.setText(QString::number(digit));
        key.onClick = [this, digit] { type(digit); };
        order.push_back(&key);
    }
    closeButton.setGeometry(1950, 4350, 1500, 500);
    closeButton.setFont({Gothic, 14.25, false});
    closeButton.setText(tr("とじる"));
    closeButton.onClick = [this] { unload(); };
    order.push_back(&closeButton);
    setTabOrder(order);
}

QString GrownUpsGate::waitText(int minutes)
{
    //: On the grown-ups' button, pressed while it waits after a wrong answer: the minutes left
    return tr("あと %1分").arg(minutes);
}

bool GrownUpsGate::ask(float seed)
{
    if (m_lockout.waitLeft(steadyMilliseconds()) > 0)
        return false;
    m_question = std::make_unique<GrownUpQuestion>(seed);
    showQuestion();
    // A screen reader names the window with the question.
    setTitle(tr("おとなの かくにん") + QStringLiteral(": ") + askLabel.text() + QLatin1Char(' ')
             + QStringLiteral("%1 × %2").arg(m_question->first()).arg(m_question->second()));
    show();
    pad[0]->setFocus();
    return true;
}

// The sum, and after its "=" a question mark, or what has been typed with
// a line for each digit still to come.
void GrownUpsGate::showQuestion()
{
    const int toCome = m_question->answerDigits() - m_question->typedDigits();
    const QString typed = m_question->typedDigits() == 0
                              ? QStringLiteral("?")
                              : QString::number(m_question->typed()) + QString(toCome, QLatin1Char('_'));
    questionLabel.setText(QStringLiteral("%1 × %2 = %3").arg(m_question->first()).arg(m_question->second()).arg(typed));
}

CommandButton &GrownUpsGate::padKey(int digit)
{
    return *pad[std::size_t(std::clamp(digit, 1, rules::grownUpPadSize) - 1)];
}

void GrownUpsGate::type(int digit)
{
    switch (m_question->type(digit)) {
    case GrownUpQuestion::State::Asking:
        showQuestion();
        return;
    case GrownUpQuestion::State::Failed:
        m_lockout.wrongAnswer(steadyMilliseconds());
        unload();
        return;
    case GrownUpQuestion::State::Answered:
        m_lockout.rightAnswer();
        unload();
        if (m_onAnswered)
            m_onAnswered();
        return;
    }
}

// A digit types itself, once however long it is held; Escape closes.
void GrownUpsGate::onKeyPress(int character)
{
    if (keyIsRepeat())
        return;
    if (character == 27)
        unload();
    else if (character >= '0' && character <= '9')
        type(character - '0');
}
