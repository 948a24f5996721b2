#pragma once
// Colours as the designs give them: red in the low byte, blue in the high.
#include "Basic.h"

namespace platform {

constexpr Long RGB(int red, int green, int blue)
{
    return static_cast<Long>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}

// The colour the system uses behind text in text windows.
constexpr Long SystemWindowColor = static_cast<Long>(0x80000005u);
// The face of buttons and picture boxes.
constexpr Long SystemButtonFace = static_cast<Long>(0x8000000Fu);

} // namespace platform
