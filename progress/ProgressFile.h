#pragma once
// The player's progress: the level, one number in the file "re.ken".
#include "platform/core/Numbers.h"

#include <QString>

namespace progress {

// The levels a file may hold; the game's rules say which.
struct LevelRange {
    int lowest;
    int highest;
};

struct LevelRead {
    enum class Outcome {
        Read,       // the file holds `level`
        NoFile,     // nothing saved yet: level 0
        Unreadable, // the file cannot be read, or holds no level
    };
    Outcome outcome = Outcome::NoFile;
    platform::Integer level = 0;
    QString path;   // the file read, or looked for
    QString reason; // why it is unreadable
};

// The level kept in the progress file; a number outside `range` is unreadable.
LevelRead readLevel(LevelRange range);

// Why a level outside the range cannot be played.
QString outOfRangeReason(platform::Integer level, LevelRange range);

struct LevelWrite {
    bool written = false;
    platform::Integer kept = 0; // the level the file holds now
    QString path;
    QString reason; // why it could not be written
};

// Keeps the level in the progress file, as its digits and CR LF, unless the
// file already holds a higher one (another copy of the game may have
// written it): a save never lowers the level. The new content replaces
// the old in one step: a failure leaves the old file as it was.
LevelWrite writeLevel(platform::Integer level, LevelRange range);

} // namespace progress
