#include "PlayerChoices.h"

#include <QSettings>

namespace {
const QString SoundKey = QStringLiteral("sound/on");
} // namespace

bool PlayerChoices::soundOn() const
{
    return QSettings().value(SoundKey, true).toBool();
}

void PlayerChoices::setSoundOn(bool on)
{
    QSettings().setValue(SoundKey, on);
}
