#include "StartProgram.h"
#include "windows/GameWindow.h"
#include "platform/Forms.h"
#include "platform/Sound.h"
#include "windows/SplashWindow.h"

#include <QTimer>

namespace {
// Once the first window is on the screen, not before: it must not wait.
constexpr int SoundPreparationDelayMs = 500;
} // namespace

void startProgram()
{
    using platform::Forms::instance;
    auto &splash = instance<SplashWindow>([] { instance<GameWindow>().show(); });
    splash.show();
    QTimer::singleShot(SoundPreparationDelayMs, [] { platform::sound::prepare(); });
}
