#pragma once
// The game's sounds, compiled into the program (made by src/make_sounds.py).
#include <QString>

namespace gameSounds {

QString pickUp();  // a piece taken up
QString snap();    // a piece home
QString finish();  // a puzzle finished
QString levelUp(); // a puzzle finished that unlocks the next picture
QString timeUp();  // the adult clock has run out

// How long the snap lasts: what follows it waits that long.
constexpr int SnapMilliseconds = 170;

} // namespace gameSounds
