// The switch (or the M key) that lets a parent silence the game,
// remembered between runs.
#include "GameWindow.h"
#include "platform/Sound.h"
#include "progress/PlayerChoices.h"

using namespace platform;

void GameWindow::restoreSoundChoice()
{
    const bool on = PlayerChoices().soundOn();
    sound::setOn(on);
    soundButton.setOn(on);
}

void GameWindow::toggleSound()
{
    const bool on = !sound::isOn();
    sound::setOn(on);
    soundButton.setOn(on);
    PlayerChoices().setSoundOn(on);
}

void GameWindow::onKeyPress(int character)
{
    if (character == 'm' || character == 'M')
        toggleSound();
}
