#pragma once
// The player's progress: the level, one number in the file "re.ken".
#include "platform/Numbers.h"

#include <QString>

namespace progress {

struct LevelRead {
    enum class Outcome {
        Read,       // the file holds `level`
        NoFile,     // nothing saved yet: level 0
        Unreadable, // a file that cannot be read or holds no number
    };
    Outcome outcome = Outcome::NoFile;
    platform::Integer level = 0;
};

// The level kept in the progress file.
LevelRead readLevel();

struct LevelWrite {
    bool written = false;
};

// Keeps the level in the progress file, as its digits and CR LF. The new
// content replaces the old in one step: a failure leaves the old file as
// it was.
LevelWrite writeLevel(platform::Integer level);

} // namespace progress
