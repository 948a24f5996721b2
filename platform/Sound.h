#pragma once
// Short sounds that never hold up the game. They are played by a thread of
// their own through a library loaded only when the first sound is wanted;
// without that library, without a sound server, or with one that hangs, the
// game simply plays on in silence.
#include <QString>

namespace platform::sound {

// Loads the sound library and meets the sound server, in the background:
// best a moment after the first window is on screen.
void prepare();

// Plays a 16-bit PCM WAV file (a resource such as ":/sounds/snap.wav"),
// after `delayMs`; returns at once. Nothing while the sound is off.
void play(const QString &file, int delayMs = 0);

// Sound on or off for the whole program; off also stops what is playing.
void setOn(bool on);
bool isOn();

namespace testing {
// Where the sound library is; empty: beside the program.
void setBackendPath(const QString &path);
// How many sounds the thread has handed to the library so far.
int soundsStarted();
} // namespace testing

} // namespace platform::sound
