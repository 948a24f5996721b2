#include "GameSounds.h"

#include <QtCore/qglobal.h>

// The sounds are linked in from a static library: register them before the
// first is asked for.
static QString soundResource(const char *name)
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(sounds);
        return true;
    }();
    (void)registered;
    return QStringLiteral(":/sounds/") + QLatin1String(name) + QStringLiteral(".wav");
}

namespace gameSounds {

QString pickUp() { return soundResource("pickup"); }
QString snap() { return soundResource("snap"); }
QString finish() { return soundResource("finish"); }
QString levelUp() { return soundResource("levelup"); }
QString timeUp() { return soundResource("timeup"); }

} // namespace gameSounds
