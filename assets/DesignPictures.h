#pragma once
// The pictures that are part of the window designs, compiled into the program.
#include "platform/Picture.h"

namespace designPictures {

platform::Picture thumbnail(int n); // 1 ... 7
platform::Picture notice();
platform::Picture logo();
platform::Picture icon();

} // namespace designPictures
