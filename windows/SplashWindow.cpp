/*
 * Builds the same splash layout through Form(zoom), with captions through tr. Leaving is handed to
 * a callback given at construction instead of a form named here. A click on the frame and a key
 * press both call goOnToGame. goOnToGame unloads this window and then runs the callback, if there
 * is one.
 */
#include "SplashWindow.h"
#include "assets/DesignPictures.h"
#include "platform/Color.h"

using namespace platform;

namespace {
const QString Gothic = QStringLiteral("ＭＳ Ｐゴシック");

// Takes platform Color values, which rgb builds below.
void transparentText(Label &label, Color color)
{
    label.setTransparent(true);
    label.setForeColor(color);
}
} // namespace

SplashWindow::SplashWindow(Zoom zoom, std::function<void()> openGame)
    : Form(zoom)
    , m_openGame(std::move(openGame))
{
    setFrameStyle(Frame::NoTitleBar);
    setTitle(QString());
    setBackColor(rgb(0, 0, 192));
    setWidth(7485);
    setHeight(4455);

    frame.setGeometry(200, 200, 7080, 4050);
    frame.setBackColor(rgb(0, 0, 255));
    frame.setForeColor(rgb(224, 224, 224));
    frame.setFont({Gothic, 12, false});
    frame.setTitle(tr("2026 tanapiko developers"));
    // The frame is the one clickable area. The labels and the mascot set no handler.
    frame.onClick = [this] { goOnToGame(); };

    taglineLabel.setGeometry(3720, 720, 3285, 285);
    transparentText(taglineLabel, rgb(255, 255, 255));
    taglineLabel.setFont({Gothic, 14.25, true});
    taglineLabel.setAutoSize(true);
    taglineLabel.setText(tr("３歳からのパソコン教育に"));

    productNameLabel.setGeometry(3840, 1320, 2895, 555);
    transparentText(productNameLabel, rgb(128, 255, 128));
    productNameLabel.setFont({Gothic, 27.75, true});
    productNameLabel.setAutoSize(true);
    // Not passed through tr, so the product name reads the same in every translation; the mascot's
    // accessible name does too.
    productNameLabel.setText(QStringLiteral("TANAPIKO"));

    platformLabel.setGeometry(4440, 2160, 1620, 315);
    transparentText(platformLabel, rgb(255, 255, 255));
    platformLabel.setFont({Gothic, 15.75, true});
    platformLabel.setAlignment(Label::Alignment::Right);
    platformLabel.setAutoSize(true);
    platformLabel.setText(tr("Windows98"));

    versionLabel.setGeometry(4560, 2640, 1335, 240);
    transparentText(versionLabel, rgb(255, 255, 255));
    versionLabel.setFont({Gothic, 12, true});
    versionLabel.setAlignment(Label::Alignment::Right);
    versionLabel.setAutoSize(true);
    // autosize lets the translated text set the label's width.
    versionLabel.setText(tr("ﾊﾞｰｼﾞｮﾝ 1.1"));

    copyrightLabel.setGeometry(4560, 3120, 1455, 255);
    transparentText(copyrightLabel, rgb(255, 255, 255));
    copyrightLabel.setFont({Gothic, 9, false});
    copyrightLabel.setText(tr("© 2026 tanapiko"));

    warningLabel.setGeometry(720, 3720, 5775, 195);
    transparentText(warningLabel, rgb(224, 224, 224));
    warningLabel.setFont({Gothic, 9, false});
    warningLabel.setText(tr("このソフトを無断で販売・複製・再配布することを固く禁じます。"));

    mascot.setGeometry(360, 400, 3135, 2985);
    mascot.setStretch(true);
    mascot.setPicture(designPictures::logo());
    mascot.setAccessibleName(QStringLiteral("tanapiko"));
}

// Any key that gives a character goes on, whichever it is.
void SplashWindow::onKeyPress(int)
{
    goOnToGame();
}

// Unloads first, so the callback runs with this window gone.
void SplashWindow::goOnToGame()
{
    unload();
    // With no callback, the window just closes and nothing else opens.
    if (m_openGame)
        m_openGame();
}
