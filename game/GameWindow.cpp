/*
 * Connects each control's event to the GameWindow handler for it, so every click, timer tick,
 * sound toggle and drag of a piece reaches the game's rules.
 */
#include "GameWindow.h"

using namespace platform;

GameWindow::GameWindow()
{
    adultButton.onClick = [this] { chooseAdultMode(); };
    childButton.onClick = [this] { chooseChildMode(); };
    startButton.onClick = [this] { start(); };
    restartButton.onClick = [this] { restart(); };
    quitButton.onClick = [this] { quit(); };
    clockTimer.onTick = [this] { tick(); };
    soundButton.onToggle = [this] { toggleSound(); };
    // Thumbnails and pieces are wired through a function given each one with its number, which the
    // handler captures to know which was clicked or carried.
    thumbnails.setWiring([this](Image &thumbnail, Integer picture) {
        thumbnail.onClick = [this, picture] { choosePicture(picture); };
    });
    pieces.setWiring([this](PictureBox &box, Integer piece) {
        box.onPress = [this, piece](Twips x, Twips y) { pickUp(piece, x, y); };
        box.onMove = [this, piece](Twips x, Twips y) { carry(piece, x, y); };
        box.onRelease = [this, piece](Twips, Twips) { drop(piece); };
    });
}
