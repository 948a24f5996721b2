// Carrying pieces: once the game has started, a free piece follows the
// pointer and snaps home when it is dropped close enough to its own cell.
#include "GameWindow.h"
#include "assets/GameSounds.h"
#include "platform/Sound.h"

#include <algorithm>
#include <cmath>

using namespace platform;

void GameWindow::pickUp(Integer piece, Twips x, Twips y)
{
    // Before Start the pieces lie as the picture: a click must not "solve" it.
    if (!playing || pieceFixed[piece])
        return;
    carrying = true;
    pieces[piece].bringToFront(); // carried above every other piece,
    soundButton.bringToFront();   // but never over the sound switch
    sound::play(gameSounds::pickUp());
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
    if (carrying && !pieceFixed[piece]) {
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
            sound::play(gameSounds::snap());
        } else {
            keepWithinReach(box);
        }
        carrying = false;
    }
    checkCompletion();
}

// A piece let go over the title bar, past the window's edge or on the
// button column would be lost, or hide a button: it comes back to the
// nearest place on the board's side of the window.
void GameWindow::keepWithinReach(PictureBox &box)
{
    const Twips right = std::max<Twips>(0, buttonColumnLeft() - box.width());
    const Twips bottom = std::max<Twips>(0, height() - box.height());
    const Twips left = std::clamp(box.left(), Twips(0), right);
    const Twips top = std::clamp(box.top(), Twips(0), bottom);
    if (left != box.left() || top != box.top())
        box.move(left, top);
}
