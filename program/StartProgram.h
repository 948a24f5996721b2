#pragma once
// Where the program starts: the splash window, which leads on to the game.

#include <QStringList>

// `photos` go to the family's pictures once the game window is open.
void startProgram(const QStringList &photos = {});

// Photos a second start hands over: added now if the game window is open,
// else as soon as it opens.
void handOverPhotos(const QStringList &photos);
