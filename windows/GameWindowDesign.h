#pragma once
// The game window as designed: thumbnails along the top, the board, the
// column of buttons with the clock and the preview, the result line.
#include "platform/Celebration.h"
#include "platform/CommandButton.h"
#include "platform/ControlArray.h"
#include "platform/Form.h"
#include "platform/HoldButton.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/PictureBox.h"
#include "platform/SoundButton.h"
#include "platform/TickTimer.h"

#include <QCoreApplication>

class GameWindowDesign : public platform::Form {
    // Every text of the game window, wherever it is set, in one context.
    Q_DECLARE_TR_FUNCTIONS(GameWindow)

public:
    explicit GameWindowDesign(platform::Zoom zoom);

    // Size the window to the screen and move the right-hand column into place.
    void arrangeControls();
    // Where the column of buttons, the clock and the preview begins.
    platform::Twips buttonColumnLeft() const { return adultButton.left(); }

    // Created in this order, which is also their stacking order.
    platform::TickTimer clockTimer;
    platform::ControlArray<platform::PictureBox> pieces{*this}; // 1 ... 25; element 0 is their template
    platform::CommandButton quitButton{*this};    // "おわり"
    platform::CommandButton restartButton{*this}; // "はじめから"
    platform::CommandButton startButton{*this};   // "スタート"
    platform::CommandButton childButton{*this};   // "こども"
    platform::CommandButton adultButton{*this};   // "おとな"
    platform::PictureBox board{*this}; // the parents' notice, then the chosen picture the pieces are cut from
    platform::Label resultLabel{*this};
    platform::Label clockLabel{*this};
    platform::ControlArray<platform::Image> thumbnails{*this}; // 1 ... 7, picture n behind thumbnail n
    // A page of the family's own pictures, 1 ... 7, where the seven stand.
    platform::ControlArray<platform::Image> familyThumbnails{*this};
    platform::Image preview{*this}; // the chosen picture, whole
    platform::SoundButton soundButton{*this}; // sound on and off, in the free corner
    platform::CommandButton pageButton{*this}; // the next page of pictures, while one is chosen
    platform::HoldButton grownUpsButton{*this}; // held: the grown-ups' corner
    platform::Celebration celebration{*this}; // beside the board when a puzzle is done
};
