#pragma once
// The running game: its windows, made when first needed (the splash window,
// which leads on to the game window), and the photos handed to it before
// the game window could take them. Whoever starts the game owns it; its
// windows go with it. The game window follows the screen it is on: when
// that screen changes, a window made for it goes on with the game.
#include "progress/ChildPuzzleChoice.h"
#include "platform/Form.h"
#include "platform/Zoom.h"
#include "progress/GameFiles.h"

#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class GameWindow;
class QTimer;
class SplashWindow;

class Program {
public:
    // How large the windows are drawn on a screen of width x height
    // logical pixels.
    using ZoomForScreen = std::function<platform::Zoom(double width, double height)>;

    // Its files lie where `files` says; its windows are drawn at the zoom
    // `zoomFor` gives the screen they are on.
    Program(progress::GameFiles files, ZoomForScreen zoomFor);
    // At `zoom` on every screen.
    Program(progress::GameFiles files, platform::Zoom zoom);
    ~Program();
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    // Shows the splash window. `photos` go to the family's pictures once
    // the game window is open; the child's puzzle takes `childGrid` and
    // `childShape` for this run where given.
    void start(const QStringList &photos = {}, std::optional<int> childGrid = {},
               std::optional<PieceShape> childShape = {});

    // Photos a second start hands over: added now if the game window is
    // open, else as soon as it opens.
    void handOverPhotos(const QStringList &photos);

    // The windows once made, null before.
    SplashWindow *splash() const { return m_splash.get(); }
    GameWindow *game() const { return m_game.get(); }

private:
    void openGame(std::optional<int> childGrid, std::optional<PieceShape> childShape);
    void followScreen();
    platform::Zoom zoomFor(const platform::ScreenMetrics &screen) const;

    progress::GameFiles m_files;
    ZoomForScreen m_zoomFor;
    QStringList m_photosWaiting;
    // The screen the game window was made for, and the wait for a changed
    // one to settle and for the game to be between two moves.
    platform::ScreenMetrics m_gameScreen;
    std::unique_ptr<QTimer> m_screenSettles;
    std::unique_ptr<SplashWindow> m_splash;
    std::unique_ptr<GameWindow> m_game;
};
