#pragma once
// A push button with a caption.
#include "Color.h"
#include "Control.h"
#include "Fonts.h"

#include <QFont>
#include <functional>

namespace platform {

class ButtonWidget;

class CommandButton : public Control {
public:
    explicit CommandButton(const Container &parent);

    QString text() const;
    void setText(const QString &text);
    void setFont(const Font &font);
    void setBackColor(Color color);

    std::function<void()> onClick;

    // As a person would: a click delivered to the button, ignored while
    // it is disabled.
    void clickForTest();

protected:
    void sizeChanged() override { fitText(); }

private:
    void fitText();

    ButtonWidget *m_button;
    QFont m_font; // as designed; smaller only where the text needs it
};

} // namespace platform
