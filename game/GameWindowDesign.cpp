/*
 * Sets the window's first look: its size and colours, the board, the labels, the picture
 * thumbnails, the sound switch and the right-hand column of buttons with their texts and fonts.
 * The places here are only where the controls start: arrangeControls later moves the column and
 * the thumbnails to fit the screen. Which buttons can be clicked at first sets how a game begins:
 * only おとな and おわり are enabled.
 */
#include "GameWindowDesign.h"
#include "Rules.h"
#include "assets/DesignPictures.h"
#include "platform/Color.h"

using namespace platform;

namespace {
const QString Gothic = QStringLiteral("ＭＳ Ｐゴシック");

// Every button of the column shares this left edge, width, height and font; only its top, text and
// whether it can be clicked differ.
void designButton(CommandButton &button, const QString &text, Twips top, bool enabled)
{
    button.setGeometry(8000, top, 1500, 500);
    button.setText(text);
    button.setFont({Gothic, 14.25, false});
    button.setEnabled(enabled);
}
} // namespace

GameWindowDesign::GameWindowDesign()
{
    setTitle(QStringLiteral("tanapiko"));
    setBackColor(rgb(0, 0, 0));
    setFrameStyle(Frame::FixedSingle);
    setIcon(designPictures::icon());
    setWidth(10125);
    setHeight(7830);

    // The clock's timer gets the rules' tick length but stays off here, so no tick comes before it
    // is enabled.
    clockTimer.setInterval(rules::tickMilliseconds);
    clockTimer.setEnabled(false);

    // Index 0 is the designed piece, kept hidden; the game's pieces are numbered from 1, as
    // pieceFixed and pieceHome are.
    PictureBox &pieceTemplate = pieces.addDesigned(0);
    pieceTemplate.setGeometry(240, 7080, 615, 495);
    pieceTemplate.setBorder(true);
    pieceTemplate.setVisible(false);

    designButton(quitButton, QStringLiteral("おわり"), 5000, true);
    designButton(restartButton, QStringLiteral("はじめから"), 4300, false);
    designButton(startButton, QStringLiteral("スタート"), 3600, false);
    designButton(childButton, QStringLiteral("こども"), 1700, false);
    designButton(adultButton, QStringLiteral("おとな"), 1000, true);
    adultButton.setBackColor(rgb(192, 192, 192));

    board.setGeometry(rules::boardLeft, rules::boardTop, 5730, 5730);
    board.setBorder(true);
    board.setPicture(designPictures::notice());
    board.setToolTip(QStringLiteral("上の動物をクリックしてね！"));
    board.setAccessibleName(QStringLiteral("お父さん、お母さんがクリアすると子供用が使えるようになります。"));

    // Starts empty and sizes itself to its text; arrangeControls puts its top 500 twips below the
    // board.
    resultLabel.setGeometry(4200, 7000, 195, 555);
    resultLabel.setTransparent(true);
    resultLabel.setForeColor(rgb(255, 255, 255));
    resultLabel.setAlignment(Label::Alignment::Center);
    resultLabel.setFont({Gothic, 27.75, false});
    resultLabel.setAutoSize(true);
    resultLabel.setText(QString());

    clockLabel.setGeometry(8000, 2700, 1500, 400);
    clockLabel.setBackColor(SystemWindowColor);
    clockLabel.setForeColor(rgb(0, 192, 192));
    clockLabel.setAlignment(Label::Alignment::Center);
    clockLabel.setFont({Gothic, 18, false});
    clockLabel.setText(QStringLiteral("残り時間"));

    // All thumbnails share one place and stay hidden; arrangeControls gives thumbnail n its left
    // edge at 1500 times n.
    for (int n = rules::pictureCount; n >= 1; --n) {
        Image &thumbnail = thumbnails.addDesigned(Integer(n));
        thumbnail.setGeometry(0, 100, 1000, 1000);
        thumbnail.setStretch(true);
        thumbnail.setPicture(designPictures::thumbnail(n));
        thumbnail.setVisible(false);
        thumbnail.setAccessibleName(QStringLiteral("え %1").arg(n));
    }

    preview.setGeometry(8000, 5760, 1500, 1500);
    preview.setStretch(true);
    preview.setAccessibleName(QStringLiteral("えらんだ え"));

    // Left of the thumbnails and above the board, where no piece is thrown.
    soundButton.setGeometry(375, 250, 750, 750);
    soundButton.setAccessibleNames(QStringLiteral("おと オン（M キー）"), QStringLiteral("おと オフ（M キー）"));

    celebration.setPicture(designPictures::logo());

    // The thumbnails, the pieces, the sound switch and the preview are not in this tab order.
    setTabOrder({&board, &adultButton, &childButton, &clockLabel, &startButton, &restartButton, &quitButton});
}
