// Choosing a picture: it is cut into 5 x 5 or 3 x 3 pieces that lie on
// their home cells of the board.
#include "GameWindow.h"
#include "PictureFiles.h"
#include "platform/Runtime.h"
#include "platform/RuntimeError.h"

using namespace platform;

void GameWindow::choosePicture(Integer picture)
{
    // Thumbnails choose only between a mode choice and the picture choice.
    if (!choosingPicture)
        return;

    thumbnails[picture].setVisible(false);
    const Integer previousPicture = chosenPicture;
    chosenPicture = picture;

    // Read once; the same picture feeds the pieces and the preview.
    Picture chosen;
    try {
        chosen = loadPicture(pictureFilePath(picture));
    } catch (const RuntimeError &) {
        // A picture that cannot be read is no reason to stop the game:
        // say so, and let another one be chosen.
        chosenPicture = previousPicture;
        thumbnails[picture].setVisible(true);
        reportUnreadablePicture(picture);
        return;
    }
    board.setPicture(chosen);
    board.setVisible(false);
    preview.setPicture(chosen);

    const int piecesPerSide = modeRules().piecesPerSide;
    const int pieceCount = modeRules().pieceCount();
    const Twips cellWidth = board.innerWidth() / piecesPerSide;
    const Twips cellHeight = board.innerHeight() / piecesPerSide;
    Integer cellLeft = 0; // of the cell being cut, in the picture
    Integer cellTop = 0;
    int lastOfRow = piecesPerSide; // the piece that ends the row being cut

    for (int i = 1; i <= pieceCount; ++i) {
        pieces.load(Integer(i));
        PictureBox &piece = pieces[Integer(i)];
        piece.setHeight(cellHeight);
        piece.setWidth(cellWidth);
        piece.setVisible(true);
        piece.setLeft(toInteger(cellLeft + rules::boardLeft));
        piece.setTop(toInteger(cellTop + rules::boardTop));
        pieceFixed[i] = false;

        // Home is where the piece says it lies, not the sum we gave it.
        pieceHome[i] = {toInteger(piece.left()), toInteger(piece.top())};

        piece.paintPicture(chosen, {Twips(cellLeft), Twips(cellTop), cellWidth, cellHeight},
                           {0, 0, cellWidth, cellHeight});

        // Running sums, rounded at every step, as the grid lines are.
        cellLeft = toInteger(cellWidth + cellLeft);
        if (i == lastOfRow) {
            cellLeft = 0;
            cellTop = toInteger(cellHeight + cellTop);
            lastOfRow += piecesPerSide;
        }
    }

    startButton.setEnabled(true);
    drawBoardGrid();
    choosingPicture = false;
}

void GameWindow::reportUnreadablePicture(Integer picture)
{
    showMessage(QStringLiteral("絵のファイルを読み込めませんでした。\n%1\n\nほかの絵をえらんでください。")
                    .arg(pictureFilePath(picture)));
}
