#pragma once
// The numbers the game is written in.
//
// Conventions of this layer that the game relies on:
// - Positions and sizes are twips, 15 to a logical pixel at zoom 1: whole
//   twips let the rules say "1500" and "100" exactly, and the layer alone
//   turns them into pixels.
// - Integer is 16 bits. toInteger() rounds to nearest with halves to even
//   and makes a value outside -32768 ... 32767 a run-time error, so running
//   sums of cell sizes land on the same twips every time.
#include <QString>
#include <cstdint>

namespace platform {

using Integer = std::int16_t;
using Twips = float;

struct TwipsRect {
    Twips left = 0;
    Twips top = 0;
    Twips width = 0;
    Twips height = 0;
};

// Nearest Integer, halves to even; outside -32768 ... 32767 it is the
// overflow run-time error.
Integer toInteger(double value);

} // namespace platform
