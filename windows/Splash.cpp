/*
 * Builds the splash form: a window with no title bar, and a lighter blue frame holding the text
 * labels and the logo. Key preview is on, so Form_KeyPress takes key presses for the form. A key
 * press or a click on the frame calls OpenGame. OpenGame unloads the splash and then shows the
 * playgamen form that Forms::instance gives.
 */
#include "Splash.h"
#include "DesignPictures.h"
#include "game/Playgamen.h"
#include "platform/Color.h"
#include "platform/Forms.h"

using namespace platform;

namespace {
const QString Gothic = QStringLiteral("ＭＳ Ｐゴシック");

// Each text label is transparent over the frame's blue, so only its colour is set apart.
void transparentText(Label &label, Long color)
{
    label.setTransparent(true);
    label.setForeColor(color);
}
} // namespace

frmSplash::frmSplash()
{
    setFrameStyle(Frame::NoTitleBar);
    setCaption(QString());
    setBackColor(RGB(0, 0, 192));
    setWidth(7485);
    setHeight(4455);
    // Lets the form's key handler see the keys while its controls are shown.
    setKeyPreview(true);

    Frame1.setBounds(200, 200, 7080, 4050);
    Frame1.setBackColor(RGB(0, 0, 255));
    Frame1.setForeColor(RGB(224, 224, 224));
    Frame1.setFont({Gothic, 12, false});
    Frame1.setCaption(QStringLiteral("2026 tanapiko developers"));
    // Only the frame gets a click handler. The labels and the logo set none.
    Frame1.Click = [this] { Frame1_Click(); };

    lblCompanyProduct.setBounds(3720, 720, 3285, 285);
    transparentText(lblCompanyProduct, RGB(255, 255, 255));
    lblCompanyProduct.setFont({Gothic, 14.25, true});
    // With autosize on, the bounds are only a start, and the label grows or shrinks to its
    // caption.
    lblCompanyProduct.setAutoSize(true);
    lblCompanyProduct.setCaption(QStringLiteral("３歳からのパソコン教育に"));

    lblProductName.setBounds(3840, 1320, 2895, 555);
    transparentText(lblProductName, RGB(128, 255, 128));
    lblProductName.setFont({Gothic, 27.75, true});
    lblProductName.setAutoSize(true);
    lblProductName.setCaption(QStringLiteral("TANAPIKO"));

    lblPlatform.setBounds(4440, 2160, 1620, 315);
    transparentText(lblPlatform, RGB(255, 255, 255));
    lblPlatform.setFont({Gothic, 15.75, true});
    // Right-aligned and autosized, so these labels keep their text toward the right.
    lblPlatform.setAlignment(Label::Alignment::Right);
    lblPlatform.setAutoSize(true);
    lblPlatform.setCaption(QStringLiteral("Windows98"));

    lblVersion.setBounds(4560, 2640, 1335, 240);
    transparentText(lblVersion, RGB(255, 255, 255));
    lblVersion.setFont({Gothic, 12, true});
    lblVersion.setAlignment(Label::Alignment::Right);
    lblVersion.setAutoSize(true);
    lblVersion.setCaption(QStringLiteral("ﾊﾞｰｼﾞｮﾝ 1.1"));

    lblCopyright.setBounds(4560, 3120, 1455, 255);
    transparentText(lblCopyright, RGB(255, 255, 255));
    lblCopyright.setFont({Gothic, 9, false});
    lblCopyright.setCaption(QStringLiteral("© 2026 tanapiko"));

    lblWarning.setBounds(720, 3720, 5775, 195);
    transparentText(lblWarning, RGB(224, 224, 224));
    lblWarning.setFont({Gothic, 9, false});
    lblWarning.setCaption(QStringLiteral("このソフトを無断で販売・複製・再配布することを固く禁じます。"));

    imgLogo.setBounds(360, 400, 3135, 2985);
    imgLogo.setStretch(true);
    imgLogo.setPicture(designPictures::logo());
    imgLogo.setAccessibleName(QStringLiteral("tanapiko"));
}

// The key is ignored, so whichever key arrives goes on to the game.
void frmSplash::Form_KeyPress(Integer KeyAscii)
{
    (void)KeyAscii;
    OpenGame();
}

void frmSplash::Frame1_Click()
{
    OpenGame();
}

void frmSplash::OpenGame()
{
    // Unload comes before Show, so the splash is gone when the game window appears.
    Unload();
    Forms::instance<playgamen>().Show();
}
