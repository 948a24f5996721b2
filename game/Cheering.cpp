// What a child who cannot read yet hears and sees: a sound at every step, a
// little celebration at the end, and the switch (or the M key) that lets a
// parent silence them, remembered between runs.
#include "GameWindow.h"
#include "assets/GameSounds.h"
#include "platform/Sound.h"

#include <QSettings>

using namespace platform;

namespace {
const QString SoundSetting = QStringLiteral("sound/on");
constexpr int CelebrationMilliseconds = 2000;
} // namespace

void GameWindow::celebrate(bool levelUp)
{
    // The tune follows the snap of the last piece.
    sound::play(levelUp ? gameSounds::levelUp() : gameSounds::finish(), gameSounds::SnapMilliseconds);
    celebration.play(CelebrationMilliseconds);
}

void GameWindow::restoreSoundChoice()
{
    const bool on = QSettings().value(SoundSetting, true).toBool();
    sound::setOn(on);
    soundButton.setOn(on);
}

void GameWindow::toggleSound()
{
    const bool on = !sound::isOn();
    sound::setOn(on);
    soundButton.setOn(on);
    QSettings().setValue(SoundSetting, on);
}

void GameWindow::onKeyPress(int character)
{
    if (character == 'm' || character == 'M')
        toggleSound();
}
