#pragma once
// Colours as the designs give them: red in the low byte, blue in the high.
#include <cstdint>

namespace platform {

using Color = std::int32_t;

constexpr Color rgb(int red, int green, int blue)
{
    return static_cast<Color>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}

// The colour the system uses behind text in text windows.
constexpr Color SystemWindowColor = static_cast<Color>(0x80000005u);
// The face of buttons and picture boxes.
constexpr Color SystemButtonFace = static_cast<Color>(0x8000000Fu);

} // namespace platform
