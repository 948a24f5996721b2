#include "StartProgram.h"
#include "windows/GameWindow.h"
#include "platform/Forms.h"
#include "platform/Sound.h"
#include "windows/SplashWindow.h"

#include <QStringList>
#include <QTimer>

#include <utility>

namespace {
// Once the first window is on the screen, not before: it must not wait.
constexpr int SoundPreparationDelayMs = 500;
} // namespace

namespace {
// Photos handed to the program before its game window is open.
QStringList photosWaiting;
} // namespace

void startProgram(const QStringList &photos, std::optional<int> childGrid, std::optional<PieceShape> childShape)
{
    using platform::Forms::instance;
    photosWaiting = photos;
    auto &splash = instance<SplashWindow>([childGrid, childShape] {
        GameWindow &game = instance<GameWindow>();
        game.setChildPuzzleForThisRun(childGrid, childShape);
        game.show();
        handOverPhotos({});
    });
    splash.show();
    QTimer::singleShot(SoundPreparationDelayMs, [] { platform::sound::prepare(); });
}

void handOverPhotos(const QStringList &photos)
{
    photosWaiting << photos;
    if (photosWaiting.isEmpty() || !platform::Forms::exists<GameWindow>())
        return;
    GameWindow &game = platform::Forms::instance<GameWindow>();
    if (!game.isLoaded())
        return;
    const QStringList handed = std::exchange(photosWaiting, {});
    game.addFamilyPhotos(handed);
}
