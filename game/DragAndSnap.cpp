// Carrying pieces: a free piece follows the pointer and snaps home when it
// is dropped close enough to its own cell.
#include "Module1.h"
#include "Playgamen.h"

#include <cmath>

using namespace platform;
using namespace Module1;

void playgamen::Picture2_MouseDown(Integer Index, Integer Button, Integer Shift, Single X, Single Y)
{
    if (pieceLocked(Index) != 0)
        return;
    dragging = True;
    Picture2(Index).ZOrder(); // carried above every other piece
    grabX = X;
    grabY = Y;
}

void playgamen::Picture2_MouseMove(Integer Index, Integer Button, Integer Shift, Single X, Single Y)
{
    if (dragging != True)
        return;
    // The point taken hold of stays under the pointer.
    const Single newLeft = (X - grabX) + Picture2(Index).Left();
    const Single newTop = (Y - grabY) + Picture2(Index).Top();
    Picture2(Index).Move(newLeft, newTop);
}

void playgamen::Picture2_MouseUp(Integer Index, Integer Button, Integer Shift, Single X, Single Y)
{
    auto drop = [&](const HomePos &home, Single tolerance) {
        if (pieceLocked(Index) != 0)
            return;
        PictureBox &piece = Picture2(Index);
        // Snap when both distances are under the tolerance.
        if (std::fabs(piece.Left() - static_cast<Single>(home.x)) < tolerance
            && std::fabs(piece.Top() - static_cast<Single>(home.y)) < tolerance) {
            piece.setLeft(home.x);
            piece.setTop(home.y);
            pieceLocked(Index) = True;
            placedCount = static_cast<Integer>(placedCount + 1);
            piece.ZOrder(1); // free pieces pass over the finished part
        }
        dragging = False;
    };
    if (childMode == False)
        drop(homeAdult(Index), 100);
    if (childMode == True)
        drop(homeChild(Index), 300);

    CheckCompletion();
}
