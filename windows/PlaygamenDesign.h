#pragma once
// The game window as designed: thumbnails along the top, the board, the
// column of buttons with the clock and the preview, the result line.
#include "platform/CommandButton.h"
#include "platform/ControlArray.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/PictureBox.h"
#include "platform/TickTimer.h"

class PlaygamenDesign : public platform::Form {
public:
    PlaygamenDesign();

    // Size the window to the screen and move the right-hand column into place.
    void ArrangeControls();

    // In the order the design lists them.
    platform::TickTimer Timer1;
    platform::ControlArray<platform::PictureBox> Picture2{*this};
    platform::CommandButton Command5{*this};
    platform::CommandButton Command4{*this};
    platform::CommandButton Command3{*this};
    platform::CommandButton Command2{*this};
    platform::CommandButton Command1{*this};
    platform::PictureBox Picture1{*this};
    platform::Label Label2{*this};
    platform::ControlArray<platform::Image> Image1{*this};
    platform::Label Label1{*this};
};
