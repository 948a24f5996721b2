// Carrying pieces: a free piece follows the pointer and snaps home when it
// is dropped close enough to its own cell.
#include "GameWindow.h"

#include <cmath>

using namespace platform;

void GameWindow::pickUp(Integer piece, Twips x, Twips y)
{
    if (pieceFixed[piece])
        return;
    carrying = true;
    pieces[piece].bringToFront(); // carried above every other piece
    grabX = x;
    grabY = y;
}

void GameWindow::carry(Integer piece, Twips x, Twips y)
{
    if (!carrying)
        return;
    // The point taken hold of stays under the pointer.
    PictureBox &box = pieces[piece];
    box.move((x - grabX) + box.left(), (y - grabY) + box.top());
}

void GameWindow::drop(Integer piece)
{
    if (!pieceFixed[piece]) {
        PictureBox &box = pieces[piece];
        const HomeCell &home = pieceHome[piece];
        const Twips tolerance = modeRules().snapTolerance;
        // Snap when both distances are under the tolerance.
        if (std::fabs(box.left() - Twips(home.left)) < tolerance
            && std::fabs(box.top() - Twips(home.top)) < tolerance) {
            box.setLeft(home.left);
            box.setTop(home.top);
            pieceFixed[piece] = true;
            ++piecesHome;
            box.sendToBack(); // free pieces pass over the finished part
        }
        carrying = false;
    }
    checkCompletion();
}
