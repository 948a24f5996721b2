/*
 * A QPushButton that feeds its clicks to the owning CommandButton's onClick through the owner link
 * set in the constructor. CommandButton keeps the designed font, at its zoom, in m_font. Whenever
 * the caption, font or size changes, fitText shrinks a copy just enough for the shown caption to
 * fit the button's text room. Captions are escaped so that an ampersand is shown literally.
 */
#include "CommandButton.h"
#include "ColorQt.h"
#include "FocusRing.h"
#include "OwnedWidget.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace platform {

class ButtonWidget : public OwnedWidget<QPushButton, CommandButton> {
public:
    explicit ButtonWidget(QWidget *parent)
        : OwnedWidget(parent)
    {
        // Tab focus only, so a mouse click gives no focus and no ring. Not auto-default, so focus
        // does not make it the default button.
        setAutoDefault(false);
        setFocusPolicy(Qt::TabFocus);
    }

    // Where the caption may lie: inside the bevel, the style's margin clear.
    int textRoom() const
    {
        QStyleOptionButton option;
        initStyleOption(&option);
        const int margin = style()->pixelMetric(QStyle::PM_ButtonMargin, &option, this);
        // The contents rect less the style's margin on both sides.
        return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).width() - 2 * margin;
    }

protected:
    // Enter acts as Space does: once for each press, however long held.
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            event->accept();
            // Holding Enter gives one click, because auto-repeated presses are accepted and
            // ignored.
            if (!event->isAutoRepeat())
                click();
            return;
        }
        QPushButton::keyPressEvent(event);
    }

    void paintEvent(QPaintEvent *event) override
    {
        QPushButton::paintEvent(event);
        QPainter painter(this);
        paintFocusRing(this, painter);
    }
};

CommandButton::CommandButton(const Container &parent)
    : Control(parent, new ButtonWidget(parent.containerWidget()), false)
    , m_button(static_cast<ButtonWidget *>(widget()))
    , m_font(m_button->font())
{
    linkWidget(*m_button);
    // The lambda captures the widget rather than the control. The handler is reached through the
    // owner link, which ~Control cuts.
    QObject::connect(m_button, &QPushButton::clicked, m_button,
                     [button = m_button] { button->runOwnerHandler(&CommandButton::onClick); });
}

QString CommandButton::text() const
{
    return m_button->text();
}

void CommandButton::setText(const QString &text)
{
    // Plain text: an ampersand is shown, not an accelerator.
    QString shown = text;
    // Example: "Tom & Jerry" is set as "Tom && Jerry" and shown as "Tom & Jerry". The accessible
    // name gets the original text.
    m_button->setText(shown.replace(QLatin1Char('&'), QStringLiteral("&&")));
    m_button->setAccessibleName(text);
    fitText();
}

void CommandButton::setFont(const Font &font)
{
    m_font = toQFont(font, zoom());
    fitText();
}

void CommandButton::fitText()
{
    // The escaping is undone so the width measured is that of the text actually shown.
    const QString shown = m_button->text().replace(QStringLiteral("&&"), QStringLiteral("&"));
    m_button->setFont(fontToFit(m_font, shown, m_button->textRoom()));
}

void CommandButton::setBackColor(Color color)
{
    QPalette palette = m_button->palette();
    palette.setColor(QPalette::Button, toQColor(color));
    m_button->setPalette(palette);
}

void CommandButton::clickForTest()
{
    // A hidden or disabled button is not clicked, as a person could not click it.
    if (m_button->isEnabled() && m_button->isVisible())
        m_button->click();
}

} // namespace platform
