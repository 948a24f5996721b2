#pragma once
// The player's progress: the level, one number in the file "re.ken".
#include "GameFiles.h"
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
        Unreadable, // the file cannot be read, holds no level, or is no
                    // regular file (a link, a folder, a pipe, a device)
    };
    Outcome outcome = Outcome::NoFile;
    platform::Integer level = 0;
    QString path;   // the file read, or looked for
    QString reason; // why it is unreadable
};

// The level kept in the progress file; a number outside `range` is
// unreadable. Text a parent's editor saved as
// UTF-8 with a byte-order mark, as UTF-16 or in full-width digits reads as
// the number it shows. A link is never followed, a pipe never waited on.
LevelRead readLevel(const GameFiles &files, LevelRange range);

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
// the old in one step: a failure leaves the old file as it was. A file
// whose content gives no level is first copied, whole, to "re.ken.unreadable"
// beside it (the newest copy replaces an older one); when that copy cannot
// be made the save fails. Only a regular file is ever replaced: a link, a
// folder, a pipe or a device in its place fails the save and stays as it is.
LevelWrite writeLevel(const GameFiles &files, platform::Integer level, LevelRange range);

} // namespace progress
