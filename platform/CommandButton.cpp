#include "CommandButton.h"
#include "ColorQt.h"
#include "Runtime.h"
#include "WidgetGuard.h"

#include <QPushButton>

namespace platform {

class ButtonWidget : public QPushButton {
public:
    explicit ButtonWidget(QWidget *parent)
        : QPushButton(parent)
    {
        setAutoDefault(false);
    }
    CommandButton *owner = nullptr;

protected:
    bool event(QEvent *event) override
    {
        EventScope scope(this);
        return QPushButton::event(event);
    }
};

CommandButton::CommandButton(const Container &parent)
    : Control(new ButtonWidget(parent.containerWidget()), false)
    , m_button(static_cast<ButtonWidget *>(widget()))
{
    m_button->owner = this;
    QObject::connect(m_button, &QPushButton::clicked, m_button, [button = m_button] {
        if (button->owner && button->owner->Click)
            runHandler(button->owner->Click);
    });
}

CommandButton::~CommandButton()
{
    if (widget())
        m_button->owner = nullptr;
}

QString CommandButton::Caption() const
{
    return m_button->text();
}

void CommandButton::setCaption(const QString &caption)
{
    // Plain text: an ampersand in a caption is shown, not an accelerator.
    QString text = caption;
    m_button->setText(text.replace(QLatin1Char('&'), QStringLiteral("&&")));
    m_button->setAccessibleName(caption);
}

void CommandButton::setFont(const Font &font)
{
    m_button->setFont(toQFont(font));
}

void CommandButton::setBackColor(Long color)
{
    QPalette palette = m_button->palette();
    palette.setColor(QPalette::Button, toQColor(color));
    m_button->setPalette(palette);
}

void CommandButton::clickForTest()
{
    if (m_button->isEnabled() && m_button->isVisible())
        m_button->click();
}

} // namespace platform
