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
    : Control(parent, new LabelWidget(parent.containerWidget()), true)
    , m_label(static_cast<LabelWidget *>(widget()))
    , m_font(m_label->font())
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
    m_font = toQFont(font, zoom());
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

// An AutoSize label grows with its text; a label of fixed size keeps its
// text inside by a smaller font where it must.
void Label::fitText()
{
    if (!m_autoSize) {
        const int room = m_label->contentsRect().width() - 2 * m_label->margin();
        m_label->setFont(fontToFit(m_font, m_text, room));
        return;
    }
    m_label->setFont(m_font);
    const QFontMetrics metrics(m_font);
    const int width = m_text.isEmpty() ? 0 : metrics.horizontalAdvance(m_text) + 2;
    setSizeFromPixels(width, metrics.height());
}

} // namespace platform
