#pragma once
// How many pieces the game window holds: the pieces of the picture cut
// last, none before a picture is chosen or after a restart.
#include "windows/GameWindow.h"

inline int loadedPieces(const GameWindow &game)
{
    return static_cast<int>(game.pieces.count()) - 1; // element 0 is the template
}
