// The switch (or the M key) that lets a parent silence the game,
// remembered between runs.
#include "SoundSwitch.h"
#include "GameWindow.h"
#include "platform/Sound.h"
#include "progress/PlayerChoices.h"

using namespace platform;

void SoundSwitch::restore()
{
    m_on = PlayerChoices().soundOn();
    show();
}

void SoundSwitch::toggle()
{
    m_on = !m_on;
    show();
    PlayerChoices().setSoundOn(m_on);
}

void SoundSwitch::follow(SoundButton &button)
{
    m_buttons.push_back(&button);
    button.onToggle = [this] { toggle(); };
    button.setOn(m_on);
}

void SoundSwitch::show()
{
    sound::setOn(m_on);
    for (SoundButton *button : m_buttons)
        button->setOn(m_on);
}

void GameWindow::toggleSound()
{
    m_soundSwitch.toggle();
}

void GameWindow::onKeyPress(int character)
{
    if (character == 'm' || character == 'M')
        toggleSound();
}
