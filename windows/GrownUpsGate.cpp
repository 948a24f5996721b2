#include "GrownUpsGate.h"
#include "platform/Color.h"

#include <QStringList>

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

GrownUpsGate::GrownUpsGate(Zoom zoom, std::function<void()> onAnswered)
    : ModalForm(zoom)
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
    askLabel.setText(tr("この じゅんに おしてください:"));

    wordsLabel.setGeometry(300, 1200, 4800, 450);
    wordsLabel.setTransparent(true);
    wordsLabel.setForeColor(rgb(255, 230, 150));
    wordsLabel.setFont({Gothic, 18, true});
    wordsLabel.setAlignment(Label::Alignment::Center);

    std::vector<const Control *> order;
    for (std::size_t i = 0; i < pad.size(); ++i) {
        pad[i] = std::make_unique<CommandButton>(*this);
        CommandButton &key = *pad[i];
        key.setGeometry(padLeft + Twips(i % 3) * keyStep, padTop + Twips(i / 3) * rowStep, keyWidth, keyHeight);
        key.setFont({Gothic, 18, true});
        order.push_back(&key);
    }
    closeButton.setGeometry(1950, 4350, 1500, 500);
    closeButton.setFont({Gothic, 14.25, false});
    closeButton.setText(tr("とじる"));
    closeButton.onClick = [this] { unload(); };
    order.push_back(&closeButton);
    setTabOrder(order);
}

QString GrownUpsGate::numberWord(int number)
{
    switch (number) {
    //: The number 1 written out, as a grown-up reads it to press 1
    case 1: return tr("いち");
    //: The number 2 written out, as a grown-up reads it to press 2
    case 2: return tr("に");
    //: The number 3 written out, as a grown-up reads it to press 3
    case 3: return tr("さん");
    //: The number 4 written out, as a grown-up reads it to press 4
    case 4: return tr("よん");
    //: The number 5 written out, as a grown-up reads it to press 5
    case 5: return tr("ご");
    //: The number 6 written out, as a grown-up reads it to press 6
    case 6: return tr("ろく");
    //: The number 7 written out, as a grown-up reads it to press 7
    case 7: return tr("なな");
    //: The number 8 written out, as a grown-up reads it to press 8
    case 8: return tr("はち");
    //: The number 9 written out, as a grown-up reads it to press 9
    case 9: return tr("きゅう");
    default: return QString::number(number);
    }
}

void GrownUpsGate::ask(float seed)
{
    m_question = std::make_unique<GrownUpQuestion>(seed);
    QStringList words;
    for (const int number : m_question->answer())
        words << numberWord(number);
    //: Between the numbers written out, which are pressed in this order
    wordsLabel.setText(words.join(tr("、")));
    // A screen reader names the window with the question.
    setTitle(tr("おとなの かくにん") + QStringLiteral(": ") + askLabel.text() + QLatin1Char(' ') + wordsLabel.text());
    for (std::size_t i = 0; i < pad.size(); ++i) {
        const int number = m_question->pad()[i];
        CommandButton &key = *pad[i];
        key.setText(QString::number(number));
        key.onClick = [this, number] { press(number); };
    }
    show();
    pad[0]->setFocus();
}

CommandButton &GrownUpsGate::padKey(int number)
{
    for (std::size_t i = 0; i < pad.size(); ++i)
        if (m_question->pad()[i] == number)
            return *pad[i];
    return *pad[0];
}

void GrownUpsGate::press(int number)
{
    switch (m_question->press(number)) {
    case GrownUpQuestion::State::Asking:
        return;
    case GrownUpQuestion::State::Failed:
        unload();
        return;
    case GrownUpQuestion::State::Answered:
        unload();
        if (m_onAnswered)
            m_onAnswered();
        return;
    }
}

// A digit presses its number, once however long it is held; Escape closes.
void GrownUpsGate::onKeyPress(int character)
{
    if (keyIsRepeat())
        return;
    if (character == 27)
        unload();
    else if (character >= '1' && character <= '9')
        press(character - '0');
}
