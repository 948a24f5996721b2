#pragma once
// Why a photo was not added, and how to tell a parent.
#include "platform/core/FileProblem.h"

#include <QString>

namespace album {

enum class Refusal {
    None,
    NotAFile,        // a folder, a FIFO, a device
    Vanished,        // gone, or unreadable, by the time it was read
    FileTooBig,      // over rules::MaxFileBytes
    NotAPicture,     // no picture format at all
    UnsupportedType, // a picture the game cannot read: TIFF, JPEG XL, a HEIF whose codec is missing here
    Corrupt,         // cut short or broken
    TooLarge,        // declares more pixels than may be decoded
    TooSmall,        // shorter side under the board's 1x size
    AlbumFull,       // rules::MaxPictures already stored
    CannotStore,     // the album's folder cannot be written
};

// One short, plain sentence for a parent; the caller puts the file's name
// before it. Empty for Refusal::None. A photo that could not be read
// (Vanished) or stored (CannotStore) is told with what the system said
// was wrong, when it said.
QString refusalText(Refusal refusal, platform::FileProblem problem = platform::FileProblem::None);

} // namespace album
