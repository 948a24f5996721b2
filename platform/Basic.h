#pragma once
// The numeric types and the handful of number and text helpers the game's
// handlers are written in: 16-bit Integers, Single floats, -1/0 flags.
#include <QString>
#include <cstdint>

namespace platform {

using Integer = std::int16_t;
using Long = std::int32_t;
using Single = float;

constexpr Integer True = -1;
constexpr Integer False = 0;

// Store a number into an Integer: nearest, halves to even; outside
// -32768 ... 32767 it is an overflow, a run-time error.
Integer CInt(double value);

// Round down to the next whole number.
double Int(double value);

// Decimal digits, a leading "-" when negative, no blanks.
QString CStr(Long value);

// The random generator: Randomize seeds it, Rnd gives the next r, 0 <= r < 1.
// The sequence depends on the seed alone.
void Randomize(Single seed);
Single Rnd();

// Seconds since midnight.
Single Timer();

} // namespace platform
