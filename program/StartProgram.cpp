#include "StartProgram.h"
#include "game/GameWindow.h"
#include "platform/Forms.h"
#include "windows/SplashWindow.h"

void startProgram()
{
    using platform::Forms::instance;
    auto &splash = instance<SplashWindow>([] { instance<GameWindow>().show(); });
    splash.show();
}
