#pragma once
// A push button with a caption.
#include "Control.h"
#include "Fonts.h"

#include <functional>

namespace platform {

class ButtonWidget;

class CommandButton : public Control {
public:
    explicit CommandButton(const Container &parent);
    ~CommandButton() override;

    QString Caption() const;
    void setCaption(const QString &caption);
    void setFont(const Font &font);
    void setBackColor(Long color);

    std::function<void()> Click;

    // As a person would: a click delivered to the button, ignored while
    // it is disabled.
    void clickForTest();

private:
    ButtonWidget *m_button;
};

} // namespace platform
