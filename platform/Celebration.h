#pragma once
// A moment of joy on the window's surface: a picture hops while stars
// burst around it, then it goes. It takes no clicks and waits for nothing.
#include "Control.h"
#include "Picture.h"

namespace platform {

class CelebrationWidget;

class Celebration : public Control {
public:
    explicit Celebration(const Container &parent);
    ~Celebration() override;

    void setPicture(const Picture &picture);

    // Shows it for `milliseconds`, from the start.
    void play(int milliseconds);
    void stop();
    bool isPlaying() const;

private:
    CelebrationWidget *m_view;
};

} // namespace platform
