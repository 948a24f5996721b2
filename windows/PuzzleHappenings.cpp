// What a child who cannot read yet hears and sees as the puzzle tells it:
// the piece in hand carried over the others, a sound at every step, a
// little celebration at the end.
#include "GameWindow.h"
#include "assets/GameSounds.h"
#include "platform/Sound.h"

using namespace platform;

namespace {
constexpr int CelebrationMilliseconds = 2000;
} // namespace

void GameWindow::pieceTakenUp(int piece)
{
    pieces[Integer(piece)].bringToFront(); // carried above every other piece,
    soundButton.bringToFront();            // but never over the sound switch
    sound::play(gameSounds::pickUp());
}

void GameWindow::pieceSnapped(int piece)
{
    pieces[Integer(piece)].sendToBack(); // free pieces pass over the finished part
    showPieceName(piece);
    sound::play(gameSounds::snap());
}

void GameWindow::pieceSettled(int piece)
{
    pieces[Integer(piece)].sendToBack();
    showPieceName(piece);
}

void GameWindow::timeUp()
{
    sound::play(gameSounds::timeUp());
}

void GameWindow::finished(bool levelUp)
{
    // The tune follows the snap of the last piece.
    sound::play(levelUp ? gameSounds::levelUp() : gameSounds::finish(), gameSounds::SnapMilliseconds);
    celebration.play(CelebrationMilliseconds);
}

