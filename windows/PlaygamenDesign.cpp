/*
 * Lays out the game window as designed: a black, fixed-size window, a one-second timer left off, a
 * hidden piece template, a column of five buttons on the right, the board picture, the result
 * label, seven hidden thumbnails with the preview under them, and the clock's caption. Control
 * arrays are filled through addDesigned with each index. Index 0 of Picture2 is the template, and
 * index 0 of Image1 is the preview. The tab order is set last and lists only single controls.
 */
#include "PlaygamenDesign.h"
#include "DesignPictures.h"
#include "platform/Color.h"

using namespace platform;

namespace {
const Font ButtonFont{QStringLiteral("ＭＳ Ｐゴシック"), 14.25, false};

void designButton(CommandButton &button, const QString &caption, Single top, bool enabled)
{
    // Every button shares left 8000 and size 1500 by 500, so only the top tells them apart. Tops
    // 1000 and 1700, for example, leave 200 twips between two buttons.
    button.setBounds(8000, top, 1500, 500);
    button.setCaption(caption);
    button.setFont(ButtonFont);
    button.setEnabled(enabled);
}
} // namespace

PlaygamenDesign::PlaygamenDesign()
{
    setCaption(QStringLiteral("tanapiko"));
    setBackColor(RGB(0, 0, 0));
    setFrameStyle(Frame::FixedSingle);
    setIcon(designPictures::icon());
    setWidth(10125);
    setHeight(7830);

    // Ticks once a second, but only after something enables it.
    Timer1.setInterval(1000);
    Timer1.setEnabled(false);

    // The template every piece is copied from.
    PictureBox &pieceTemplate = Picture2.addDesigned(0);
    pieceTemplate.setBounds(240, 7080, 615, 495);
    pieceTemplate.setBorder(true);
    pieceTemplate.setVisible(false);

    // Only おとな and おわり start enabled. スタート, はじめから and こども stay disabled until the game turns them
    // on.
    designButton(Command5, QStringLiteral("おわり"), 5000, true);
    designButton(Command4, QStringLiteral("はじめから"), 4300, false);
    designButton(Command3, QStringLiteral("スタート"), 3600, false);
    designButton(Command2, QStringLiteral("こども"), 1700, false);
    designButton(Command1, QStringLiteral("おとな"), 1000, true);
    Command1.setBackColor(RGB(192, 192, 192));

    // The board is a 5730-twip square at 1500, 1500, and it shows the notice picture until a
    // puzzle replaces it.
    Picture1.setBounds(1500, 1500, 5730, 5730);
    Picture1.setBorder(true);
    Picture1.setPicture(designPictures::notice());
    Picture1.setToolTipText(QStringLiteral("上の動物をクリックしてね！"));
    Picture1.setAccessibleName(QStringLiteral("お父さん、お母さんがクリアすると子供用が使えるようになります。"));

    Label2.setBounds(4200, 7000, 195, 555);
    Label2.setTransparent(true);
    Label2.setForeColor(RGB(255, 255, 255));
    Label2.setAlignment(Label::Alignment::Center);
    Label2.setFont({QStringLiteral("ＭＳ Ｐゴシック"), 27.75, false});
    Label2.setAutoSize(true);
    Label2.setCaption(QString());

    // Added counting down from 7, each at the same spot and hidden. Index n gets thumbnail n and
    // is named by n, so index 3 reads "え 3".
    for (Integer n = 7; n >= 1; --n) {
        Image &thumbnail = Image1.addDesigned(n);
        thumbnail.setBounds(0, 100, 1000, 1000);
        thumbnail.setStretch(true);
        thumbnail.setPicture(designPictures::thumbnail(n));
        thumbnail.setVisible(false);
        thumbnail.setAccessibleName(QStringLiteral("え %1").arg(n));
    }
    Image &preview = Image1.addDesigned(0);
    // Sits under the lowest button: that button ends at 5000 + 500, and the preview starts at
    // 5760.
    preview.setBounds(8000, 5760, 1500, 1500);
    preview.setStretch(true);
    preview.setAccessibleName(QStringLiteral("えらんだ え"));

    // Fits between こども, which ends at 2200, and スタート at 3600.
    Label1.setBounds(8000, 2700, 1500, 400);
    Label1.setBackColor(SystemWindowColor);
    Label1.setForeColor(RGB(0, 192, 192));
    Label1.setAlignment(Label::Alignment::Center);
    Label1.setFont({QStringLiteral("ＭＳ Ｐゴシック"), 18, false});
    Label1.setCaption(QStringLiteral("残り時間"));

    // Label1 comes between Command2 and Command3, as in the column. Thumbnails and pieces are not
    // listed.
    setTabOrder({&Picture1, &Command1, &Command2, &Label1, &Command3, &Command4, &Command5});
}
