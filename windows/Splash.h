#pragma once
// The splash window: the product's name, for whom it is, its version and
// credits beside the mascot; a key or a click on the frame goes on to the game.
#include "platform/Form.h"
#include "platform/Frame.h"
#include "platform/Image.h"
#include "platform/Label.h"

class frmSplash : public platform::Form {
public:
    frmSplash();

    void Form_KeyPress(platform::Integer KeyAscii) override;
    void Frame1_Click();

    platform::Frame Frame1{*this};
    platform::Label lblCompanyProduct{Frame1};
    platform::Label lblProductName{Frame1};
    platform::Label lblPlatform{Frame1};
    platform::Label lblVersion{Frame1};
    platform::Label lblCopyright{Frame1};
    platform::Label lblWarning{Frame1};
    platform::Image imgLogo{Frame1};

private:
    void OpenGame();
};
