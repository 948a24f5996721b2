#include "Label.h"
#include "ColorQt.h"
#include "WidgetGuard.h"

#include <QLabel>
#include <QMouseEvent>

namespace platform {

class LabelWidget : public QLabel {
public:
    explicit LabelWidget(QWidget *parent)
        : QLabel(parent)
    {
        setTextFormat(Qt::PlainText);
        setWordWrap(false);
        setAutoFillBackground(true);
    }

protected:
    // A click on a label is the label's own: it does not fall through to
    // the frame or form underneath.
    void mousePressEvent(QMouseEvent *event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent *event) override { event->accept(); }
};

Label::Label(const Container &parent)
    : Control(new LabelWidget(parent.containerWidget()), true)
    , m_label(static_cast<LabelWidget *>(widget()))
{
    setBackColor(SystemButtonFace);
}

Label::~Label() = default;

void Label::setText(const QString &text)
{
    m_text = text;
    m_label->setText(text);
    fitText();
}

void Label::setFont(const Font &font)
{
    m_label->setFont(toQFont(font));
    fitText();
}

void Label::setForeColor(Color color)
{
    QPalette palette = m_label->palette();
    palette.setColor(QPalette::WindowText, toQColor(color));
    m_label->setPalette(palette);
}

void Label::setBackColor(Color color)
{
    QPalette palette = m_label->palette();
    palette.setColor(QPalette::Window, toQColor(color));
    m_label->setPalette(palette);
}

void Label::setTransparent(bool transparent)
{
    m_label->setAutoFillBackground(!transparent);
}

void Label::setAlignment(Alignment alignment)
{
    switch (alignment) {
    case Alignment::Left: m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop); break;
    case Alignment::Right: m_label->setAlignment(Qt::AlignRight | Qt::AlignTop); break;
    case Alignment::Center: m_label->setAlignment(Qt::AlignHCenter | Qt::AlignTop); break;
    }
}

void Label::setAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    fitText();
}

void Label::fitText()
{
    if (!m_autoSize)
        return;
    const QFontMetrics metrics(m_label->font());
    const int width = m_text.isEmpty() ? 0 : metrics.horizontalAdvance(m_text) + 2;
    setSizeFromPixels(width, metrics.height());
}

} // namespace platform
