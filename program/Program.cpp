#include "Program.h"
#include "platform/Sound.h"
#include "windows/GameWindow.h"
#include "windows/SplashWindow.h"

#include <QTimer>

#include <utility>

namespace {
// Once the first window is on the screen, not before: it must not wait.
constexpr int SoundPreparationDelayMs = 500;
} // namespace

Program::Program(progress::GameFiles files, platform::Zoom zoom) : m_files(std::move(files)), m_zoom(zoom) {}

// The game window goes first: the splash window has led on to it.
Program::~Program()
{
    m_game.reset();
    m_splash.reset();
}

void Program::start(const QStringList &photos, std::optional<int> childGrid, std::optional<PieceShape> childShape)
{
    m_photosWaiting = photos;
    if (!m_splash)
        m_splash = std::make_unique<SplashWindow>(m_zoom, [this, childGrid, childShape] { openGame(childGrid, childShape); });
    m_splash->show();
    QTimer::singleShot(SoundPreparationDelayMs, [] { platform::sound::prepare(); });
}

void Program::openGame(std::optional<int> childGrid, std::optional<PieceShape> childShape)
{
    if (!m_game)
        m_game = std::make_unique<GameWindow>(m_files, m_zoom);
    m_game->setChildPuzzleForThisRun(childGrid, childShape);
    m_game->show();
    handOverPhotos({});
}

void Program::handOverPhotos(const QStringList &photos)
{
    m_photosWaiting << photos;
    if (m_photosWaiting.isEmpty() || !m_game || !m_game->isLoaded())
        return;
    m_game->addFamilyPhotos(std::exchange(m_photosWaiting, {}));
}
