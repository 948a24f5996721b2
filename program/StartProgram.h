#pragma once
// Where the program starts: the splash window, which leads on to the game.

#include "progress/ChildPuzzleChoice.h"

#include <QStringList>
#include <optional>

// `photos` go to the family's pictures once the game window is open; the
// child's puzzle takes `childGrid` and `childShape` for this run where given.
void startProgram(const QStringList &photos = {}, std::optional<int> childGrid = {},
                  std::optional<PieceShape> childShape = {});

// Photos a second start hands over: added now if the game window is open,
// else as soon as it opens.
void handOverPhotos(const QStringList &photos);
