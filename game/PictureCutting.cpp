// Choosing a picture: it is cut into 5 x 5 or 3 x 3 pieces that lie on
// their home cells of the board.
#include "Module1.h"
#include "Playgamen.h"
#include "platform/Runtime.h"
#include "platform/RuntimeError.h"

using namespace platform;
using namespace Module1;

void playgamen::Image1_Click(Integer Index)
{
    if (pickArmed != True) {
        pickArmed = False;
        return;
    }
    // The preview names no picture: a click on it chooses nothing.
    if (Index == 0)
        return;

    Image1(Index).setVisible(false);
    const Integer previousPicture = pictureNo;
    pictureNo = Index;

    // Read once; the same picture feeds the pieces and the preview.
    Picture chosen;
    try {
        chosen = LoadPicture(App::pathOf(pictureFile(Index)));
    } catch (const RuntimeError &) {
        // A picture that cannot be read is no reason to stop the game:
        // say so, and let another one be chosen.
        pictureNo = previousPicture;
        Image1(Index).setVisible(true);
        ReportUnreadablePicture(Index);
        return;
    }
    Picture1.setPicture(chosen);
    Picture1.setVisible(false);
    Image1(0).setPicture(chosen);

    Integer G = 0;
    if (childMode == False)
        G = 5;
    if (childMode == True)
        G = 3;
    const Integer N = static_cast<Integer>(G * G);
    const Single w = Picture1.ScaleWidth() / G;
    const Single h = Picture1.ScaleHeight() / G;
    Integer x = 0;
    Integer y = 0;

    for (Integer i = 1; i <= N; ++i) {
        Picture2.Load(i);
        PictureBox &piece = Picture2(i);
        piece.setHeight(Picture1.ScaleHeight() / G);
        piece.setWidth(Picture1.ScaleWidth() / G);
        piece.setVisible(true);
        piece.setLeft(CInt(x + 1500));
        piece.setTop(CInt(y + 1500));
        pieceLocked(i) = False;

        // Home is where the piece says it lies, not the sum we gave it.
        HomePos &home = G == 5 ? homeAdult(i) : homeChild(i);
        home.x = CInt(piece.Left());
        home.y = CInt(piece.Top());

        piece.PaintPicture(Picture1.Picture(), 0, 0, w, h, x, y, w, h, PictureBox::SourceCopy);

        // Running sums, rounded at every step, as the grid lines are.
        x = CInt(w + x);
        if (i == rowEnd) {
            x = 0;
            y = CInt(h + y);
            rowEnd = CInt(rowEnd + G);
        }
    }

    Command3.setEnabled(true);
    DrawBoardLines();
    pickArmed = False;
}

void playgamen::ReportUnreadablePicture(Integer Index)
{
    const QString path = App::pathOf(pictureFile(Index));
    MsgBox(QStringLiteral("絵のファイルを読み込めませんでした。\n%1\n\nほかの絵をえらんでください。").arg(path));
}
