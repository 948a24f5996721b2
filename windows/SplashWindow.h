#pragma once
// The splash window: the product's name, for whom it is, its version and
// credits beside the mascot; a key or a click on the frame goes on to the game.
#include "platform/Form.h"
#include "platform/Frame.h"
#include "platform/Image.h"
#include "platform/Label.h"

#include <QCoreApplication>
#include <functional>

class SplashWindow : public platform::Form {
    Q_DECLARE_TR_FUNCTIONS(SplashWindow)

public:
    // openGame shows the game window; it runs once this window has gone.
    SplashWindow(platform::Zoom zoom, std::function<void()> openGame);

    platform::Frame frame{*this};
    platform::Label taglineLabel{frame}; // for whom the game is
    platform::Label productNameLabel{frame};
    platform::Label platformLabel{frame};
    platform::Label versionLabel{frame};
    platform::Label copyrightLabel{frame};
    platform::Label warningLabel{frame};
    platform::Image mascot{frame};

protected:
    void onKeyPress(int character) override;

private:
    void goOnToGame();

    std::function<void()> m_openGame;
};
