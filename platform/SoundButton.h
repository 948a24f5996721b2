#pragma once
// A button with a loudspeaker on it that switches sound on and off; it
// shows which, and says so to screen readers.
#include "Control.h"

#include <functional>

namespace platform {

class SoundButtonWidget;

class SoundButton : public Control {
public:
    explicit SoundButton(const Container &parent);

    bool isOn() const;
    void setOn(bool on); // shows it; onToggle is not called

    void setAccessibleNames(const QString &whenOn, const QString &whenOff);

    // The player pressed it; isOn() already tells the new state.
    std::function<void()> onToggle;

    void clickForTest();

private:
    void showState();

    SoundButtonWidget *m_button;
    QString m_nameOn;
    QString m_nameOff;
};

} // namespace platform
