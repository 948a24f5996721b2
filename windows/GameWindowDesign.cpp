// The game window's look: sizes, colours, fonts and texts; where each
// control stands follows the screen (GameWindowLayout.cpp).
#include "GameWindowDesign.h"
#include "game/Rules.h"
#include "assets/DesignPictures.h"
#include "platform/Color.h"

using namespace platform;

namespace {
const QString Gothic = QStringLiteral("ＭＳ Ｐゴシック");

void designButton(CommandButton &button, const QString &text, bool enabled)
{
    button.setWidth(1500);
    button.setHeight(500);
    button.setText(text);
    button.setFont({Gothic, 14.25, false});
    button.setEnabled(enabled);
}
} // namespace

GameWindowDesign::GameWindowDesign(Zoom zoom)
    : Form(zoom)
{
    setTitle(QStringLiteral("tanapiko"));
    setBackColor(rgb(0, 0, 0));
    setFrameStyle(Frame::FullScreen);
    setIcon(designPictures::icon());
    setWidth(10125);
    setHeight(7830);

    clockTimer.setInterval(rules::tickMilliseconds);
    clockTimer.setEnabled(false);

    PictureBox &pieceTemplate = pieces.addDesigned(0);
    pieceTemplate.setGeometry(240, 7080, 615, 495);
    pieceTemplate.setBorder(true);
    pieceTemplate.setVisible(false);

    designButton(quitButton, tr("おわり"), true);
    designButton(restartButton, tr("はじめから"), false);
    designButton(startButton, tr("スタート"), false);
    designButton(childButton, tr("こども"), false);
    designButton(adultButton, tr("おとな"), true);
    adultButton.setBackColor(rgb(192, 192, 192));

    board.setGeometry(rules::boardLeft, rules::boardTop, 5730, 5730);
    board.setBorder(true);
    board.setPicture(designPictures::notice());
    board.setToolTip(tr("上の動物をクリックしてね！"));
    board.setAccessibleName(tr("お父さん、お母さんがクリアすると子供用が使えるようになります。"));

    resultLabel.setHeight(555);
    resultLabel.setTransparent(true);
    resultLabel.setForeColor(rgb(255, 255, 255));
    resultLabel.setAlignment(Label::Alignment::Center);
    resultLabel.setFont({Gothic, 27.75, false});
    resultLabel.setAutoSize(true);
    resultLabel.setText(QString());

    clockLabel.setWidth(1500);
    clockLabel.setHeight(400);
    clockLabel.setBackColor(SystemWindowColor);
    clockLabel.setForeColor(rgb(0, 192, 192));
    clockLabel.setAlignment(Label::Alignment::Center);
    clockLabel.setFont({Gothic, 18, false});
    clockLabel.setText(tr("残り時間"));

    for (int n = rules::pictureCount; n >= 1; --n) {
        Image &thumbnail = thumbnails.addDesigned(Integer(n));
        thumbnail.setWidth(1000);
        thumbnail.setHeight(1000);
        thumbnail.setStretch(true);
        thumbnail.setPicture(designPictures::thumbnail(n));
        thumbnail.setVisible(false);
        thumbnail.setTakesFocus(false); // until its picture can be chosen
        thumbnail.setAccessibleName(tr("え %1").arg(n));
    }

    for (int slot = rules::pictureCount; slot >= 1; --slot) {
        Image &thumbnail = familyThumbnails.addDesigned(Integer(slot));
        thumbnail.setWidth(1000);
        thumbnail.setHeight(1000);
        thumbnail.setStretch(true);
        thumbnail.setVisible(false);
        thumbnail.setTakesFocus(false);
    }

    preview.setWidth(1500);
    preview.setHeight(1500);
    preview.setStretch(true);
    preview.setAccessibleName(tr("えらんだ え"));

    // Left of the thumbnails and above the board, where no piece is thrown.
    soundButton.setGeometry(375, 250, 750, 750);
    soundButton.setAccessibleNames(tr("おと オン（M キー）"), tr("おと オフ（M キー）"));

    // Below the sound switch, where no piece lies while a picture is chosen.
    pageButton.setGeometry(375, 1250, 750, 750);
    pageButton.setText(QStringLiteral("▶"));
    pageButton.setFont({Gothic, 24, false});
    pageButton.setAccessibleName(tr("つぎの え"));
    pageButton.setVisible(false);

    // Held, not tapped: a child does not open it by chance.
    grownUpsButton.setWidth(1500);
    grownUpsButton.setHeight(500);
    // The zero-width space is where the caption may go onto a second line,
    // as a Japanese reader breaks it: after "おとなの", never inside "コーナー".
    grownUpsButton.setText(tr("おとなの\u200bコーナー"));
    grownUpsButton.setFont({Gothic, 12, false});
    grownUpsButton.setHoldMilliseconds(2000);
    grownUpsButton.setAccessibleName(tr("おとなのコーナー（2びょう おしつづける）"));
    grownUpsButton.setToolTip(tr("2びょう おしつづけると ひらきます"));

    celebration.setPicture(designPictures::logo());

    // Tab goes as the design reads: the modes, the pictures, Start, the
    // restart, the way out, the sound switch (pieces follow while played).
    setTabOrder({&adultButton, &childButton, &thumbnails[1], &thumbnails[2], &thumbnails[3], &thumbnails[4],
                 &thumbnails[5], &thumbnails[6], &thumbnails[7], &familyThumbnails[1], &familyThumbnails[2],
                 &familyThumbnails[3], &familyThumbnails[4], &familyThumbnails[5], &familyThumbnails[6],
                 &familyThumbnails[7], &pageButton, &startButton, &restartButton, &quitButton, &soundButton,
                 &grownUpsButton});
}
