#include "Program.h"
#include "platform/Runtime.h"
#include "platform/Sound.h"
#include "windows/GameWindow.h"
#include "windows/SplashWindow.h"

#include <QTimer>

#include <utility>

namespace {
// Once the first window is on the screen, not before: it must not wait.
constexpr int SoundPreparationDelayMs = 500;
// A monitor unplugged or a resolution changed comes as several changes in
// a row: the window is made anew once they have settled, and then only
// between two moves of the game.
constexpr int ScreenSettlesMs = 250;
} // namespace

Program::Program(progress::GameFiles files, ZoomForScreen zoomFor)
    : m_files(std::move(files))
    , m_zoomFor(std::move(zoomFor))
    , m_screenSettles(std::make_unique<QTimer>())
{
    m_screenSettles->setSingleShot(true);
    m_screenSettles->setInterval(ScreenSettlesMs);
    QObject::connect(m_screenSettles.get(), &QTimer::timeout, [this] { platform::runHandler([this] { followScreen(); }); });
}

Program::Program(progress::GameFiles files, platform::Zoom zoom)
    : Program(std::move(files), [zoom](double, double) { return zoom; })
{
}

// The game window goes first: the splash window has led on to it.
Program::~Program()
{
    m_game.reset();
    m_splash.reset();
}

platform::Zoom Program::zoomFor(const platform::ScreenMetrics &screen) const
{
    return m_zoomFor(screen.width, screen.height);
}

void Program::start(const QStringList &photos, std::optional<int> childGrid, std::optional<PieceShape> childShape)
{
    m_photosWaiting = photos;
    if (!m_splash) {
        const platform::Zoom zoom = m_zoomFor(platform::screenPixelWidth(), platform::screenPixelHeight());
        m_splash = std::make_unique<SplashWindow>(zoom, [this, childGrid, childShape] { openGame(childGrid, childShape); });
    }
    m_splash->show();
    QTimer::singleShot(SoundPreparationDelayMs, [] { platform::sound::prepare(); });
}

void Program::openGame(std::optional<int> childGrid, std::optional<PieceShape> childShape)
{
    if (!m_game) {
        // Drawn for the screen the splash window stood on.
        m_gameScreen = m_splash->screenMetrics();
        m_game = std::make_unique<GameWindow>(m_files, zoomFor(m_gameScreen));
        m_game->putOnScreenOf(*m_splash);
        m_game->onScreenChanged = [this] { m_screenSettles->start(); };
    }
    m_game->setChildPuzzleForThisRun(childGrid, childShape);
    m_game->show();
    handOverPhotos({});
    // It may have opened on another screen than the splash's.
    m_screenSettles->start();
}

void Program::handOverPhotos(const QStringList &photos)
{
    m_photosWaiting << photos;
    if (m_photosWaiting.isEmpty() || !m_game || !m_game->isLoaded())
        return;
    m_game->addFamilyPhotos(std::exchange(m_photosWaiting, {}));
}

// Made for the screen as it is now, the new window goes on with the game
// where the old one stood; never while a piece is in hand or something
// stands over the game (a message, the grown-ups' corner): then once it
// has gone. A minimised game stays so until it is brought back.
void Program::followScreen()
{
    if (!m_game || !m_game->isLoaded())
        return;
    const platform::ScreenMetrics screen = m_game->screenMetrics();
    if (screen == m_gameScreen)
        return;
    if (!m_game->canGoOnInAnother() || m_game->isMinimized()) {
        m_screenSettles->start();
        return;
    }
    auto anew = std::make_unique<GameWindow>(*m_game, zoomFor(screen));
    anew->putOnScreenOf(*m_game);
    anew->onScreenChanged = [this] { m_screenSettles->start(); };
    m_gameScreen = screen;
    anew->show();
    std::unique_ptr<GameWindow> before = std::exchange(m_game, std::move(anew));
    before->unload();
}
