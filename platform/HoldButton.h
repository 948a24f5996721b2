#pragma once
// A button a child does not press by chance: it acts only when held down
// (mouse, finger, Space or Enter) for a while, and shows itself filling as
// it is held; a tap does nothing.
#include "Control.h"
#include "Fonts.h"

#include <QFont>
#include <QRect>

#include <functional>

namespace platform {

class HoldButtonWidget;

class HoldButton : public Control {
public:
    explicit HoldButton(const Container &parent);

    QString text() const;
    void setText(const QString &text);
    void setFont(const Font &font);
    void setHoldMilliseconds(int milliseconds);

    // How far the present hold has come, 0 ... 1; 0 when not held.
    double fill() const;

    // The caption's font as it is drawn: smaller, or on two lines, only
    // where the text needs it.
    QFont shownFont() const;
    // Where the caption is drawn, in the button's pixels.
    QRect captionRoom() const;

    // Held long enough.
    std::function<void()> onHeld;

private:
    HoldButtonWidget *m_button;
};

namespace testing {
// The clock a hold is timed by, in milliseconds; empty: the steady clock.
void setHoldClock(std::function<qint64()> clock);
} // namespace testing

} // namespace platform
