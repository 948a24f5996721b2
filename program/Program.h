#pragma once
// The running game: its windows, made when first needed (the splash window,
// which leads on to the game window), and the photos handed to it before
// the game window could take them. Whoever starts the game owns it; its
// windows go with it.
#include "progress/ChildPuzzleChoice.h"
#include "platform/Zoom.h"
#include "progress/GameFiles.h"

#include <QStringList>
#include <memory>
#include <optional>

class GameWindow;
class SplashWindow;

class Program {
public:
    // Its files lie where `files` says; its windows are drawn at `zoom`.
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

    progress::GameFiles m_files;
    platform::Zoom m_zoom;
    QStringList m_photosWaiting;
    std::unique_ptr<SplashWindow> m_splash;
    std::unique_ptr<GameWindow> m_game;
};
