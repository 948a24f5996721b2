#pragma once
// A button a child does not press by chance: it acts only when held down
// (mouse, finger, Space or Enter) for a while, and shows itself filling as
// it is held; a tap does nothing.
#include "Control.h"
#include "Fonts.h"

#include <QFont>
#include <QRect>
#include <QStringList>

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

    // What the button shows: its caption, or while a hold is refused and
    // the button still pressed, why.
    QString shownText() const;
    // Its font as it is drawn: smaller, or on two lines, only where the
    // text needs it; and the lines it is drawn on.
    QFont shownFont() const;
    QStringList shownLines() const;
    // Where the caption is drawn, in the button's pixels.
    QRect captionRoom() const;

    // Held long enough.
    std::function<void()> onHeld;
    // Asked as a hold begins: empty to let it go on, or why it may not,
    // which the button shows instead of filling while it is pressed.
    std::function<QString()> refusal;

private:
    HoldButtonWidget *m_button;
};

// A hold is timed by steadyMilliseconds() (SteadyClock.h), which a test
// may drive.

} // namespace platform
