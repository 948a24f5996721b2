// What a child who cannot read yet hears and sees: a sound at every step, a
// little celebration at the end, and the switch (or the M key) that lets a
// parent silence them, remembered between runs.
#include "GameWindow.h"
#include "assets/GameSounds.h"
#include "platform/Sound.h"
#include "progress/PlayerChoices.h"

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
    PictureBox &box = pieces[Integer(piece)];
    box.move(m_puzzle.piece(piece).left, m_puzzle.piece(piece).top);
    box.sendToBack(); // free pieces pass over the finished part
    showPieceName(piece);
    sound::play(gameSounds::snap());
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

void GameWindow::restoreSoundChoice()
{
    const bool on = PlayerChoices().soundOn();
    sound::setOn(on);
    soundButton.setOn(on);
}

void GameWindow::toggleSound()
{
    const bool on = !sound::isOn();
    sound::setOn(on);
    soundButton.setOn(on);
    PlayerChoices().setSoundOn(on);
}

void GameWindow::onKeyPress(int character)
{
    if (character == 'm' || character == 'M')
        toggleSound();
}
