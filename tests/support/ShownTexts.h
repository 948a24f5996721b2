#pragma once
// Every text the windows show a player or a parent, window by window and
// state by state, for the tests of the translations: a game played through
// in both modes, the messages of files that let the game down, run-time
// errors, the splash.
#include "support/Harness.h"
#include "support/Pieces.h"
#include "platform/Fonts.h"
#include "platform/Runtime.h"
#include "platform/core/RuntimeError.h"
#include "windows/SplashWindow.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

#include <functional>
#include <stdexcept>

// A window as it stands: `state` names the moment for a failure's message.
using Look = std::function<void(QWidget *window, const QString &state)>;

// The texts a window holds: captions, titles, accessible names, tooltips;
// of hidden controls too, which show them once they appear.
inline QStringList textsOf(QWidget *window)
{
    QStringList texts{window->windowTitle()};
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        texts << widget->accessibleName() << widget->toolTip();
        if (const auto *button = qobject_cast<QAbstractButton *>(widget))
            texts << button->text();
        if (const auto *label = qobject_cast<QLabel *>(widget))
            texts << label->text();
        if (const auto *frame = qobject_cast<QGroupBox *>(widget))
            texts << frame->title();
    }
    texts.removeAll(QString());
    return texts;
}

// The splash, as the program opens it: with the design font's stand-ins.
inline void lookAtSplash(const Look &look, platform::Zoom zoom = platform::Zoom())
{
    platform::installFontSubstitutes();
    SplashWindow splash(zoom, {});
    splash.show();
    look(splash.window(), QStringLiteral("splash"));
}

// A first game from level 0: the adult picture cleared (the level rises),
// the sound switched off, a restart, the child's picture done.
inline void playThrough(Harness &harness, const Look &look, platform::Zoom zoom = platform::Zoom())
{
    harness.writeProgress("0\r\n");
    GameWindow &game = harness.openGame(zoom);
    look(game.window(), QStringLiteral("choosing the mode"));
    game.chooseAdultMode();
    game.choosePicture(1);
    look(game.window(), QStringLiteral("laid out"));
    game.start(TestSeed);
    game.tick();
    look(game.window(), QStringLiteral("playing"));
    finishPuzzle(game);
    look(game.window(), QStringLiteral("cleared, level up"));
    game.toggleSound();
    look(game.window(), QStringLiteral("sound off"));
    game.toggleSound();
    game.restart();
    look(game.window(), QStringLiteral("restarted"));
    game.chooseChildMode();
    game.choosePicture(1);
    game.start(TestSeed);
    for (int second = 0; second < 12; ++second)
        game.tick();
    finishPuzzle(game);
    look(game.window(), QStringLiteral("child's picture done"));
}

// Every message the game can give: the progress file unreadable (no
// number, a level out of range) or not written, a picture that cannot be
// read (with another on offer, and with none), run-time errors. Each in a
// harness of its own; returns them all.
inline QStringList everyMessage()
{
    QStringList messages;
    const auto opened = [&](const QByteArray &progress, const std::function<void(Harness &)> &prepare,
                            const std::function<void(GameWindow &)> &play) {
        Harness harness;
        harness.writeProgress(progress);
        prepare(harness);
        play(harness.openGame());
        messages << harness.messages;
    };
    const auto none = [](Harness &) {};
    const auto nothing = [](GameWindow &) {};
    opened("no number\r\n", none, nothing);
    opened("99\r\n", none, nothing);
    opened("0\r\n",
           [](Harness &harness) {
               QFile::remove(harness.progressFile());
               QDir().mkdir(harness.progressFile()); // a folder where the file goes
           },
           [](GameWindow &game) {
               game.chooseAdultMode();
               game.choosePicture(1);
               finishPuzzle(game); // the level rises and is written
           });
    const auto brokenFirstPicture = [](Harness &harness) {
        QFile picture(harness.folder() + QStringLiteral("/1.jpg"));
        if (picture.open(QIODevice::WriteOnly | QIODevice::Truncate))
            picture.write("not a picture at all\n");
    };
    const auto chooseFirst = [](GameWindow &game) {
        game.chooseAdultMode();
        game.choosePicture(1);
    };
    opened("0\r\n", brokenFirstPicture, chooseFirst); // no other picture on offer
    opened("1\r\n", brokenFirstPicture, chooseFirst); // the second one is

    Harness harness;
    for (const int number : std::initializer_list<int>{platform::RuntimeError::Overflow, platform::RuntimeError::SubscriptOutOfRange,
                             platform::RuntimeError::FileNotFound, platform::RuntimeError::PathFileAccessError,
                             platform::RuntimeError::ControlArrayElementMissing,
                             platform::RuntimeError::ObjectAlreadyLoaded, platform::RuntimeError::CannotUnload,
                             platform::RuntimeError::InvalidPicture, 1004})
        platform::runHandler([number] { throw platform::RuntimeError(number); });
    platform::runHandler([] { throw std::runtime_error("bad_alloc"); });
    messages << harness.messages;
    return messages;
}
