#pragma once
// The one switch for all of the game's sound: on or off for the whole game,
// kept for the player between runs. Every speaker button follows it and
// works it, the game's and the grown-ups' corner's alike.
#include "platform/SoundButton.h"

#include <vector>

class SoundSwitch {
public:
    // On until restore() reads the player's choice.
    SoundSwitch() = default;
    SoundSwitch(const SoundSwitch &) = delete;
    SoundSwitch &operator=(const SoundSwitch &) = delete;

    bool isOn() const { return m_on; }
    void toggle();
    // The player's choice read again, as kept.
    void restore();
    // The button shows the switch from now on, and a press on it works it.
    void follow(platform::SoundButton &button);

private:
    void show();

    bool m_on = true;
    std::vector<platform::SoundButton *> m_buttons;
};
