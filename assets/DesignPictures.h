#pragma once
// The pictures that are part of the window designs, compiled into the program.
#include "platform/Picture.h"

namespace designPictures {

platform::Picture thumbnail(int n); // 1 ... 7
// The parents' notice on the board, its words in the translation in use.
platform::Picture notice();
platform::Picture logo();
platform::Picture icon();

// The translation the game speaks ("de", ...); empty for its own Japanese.
void useTranslation(const QString &translation);

} // namespace designPictures
