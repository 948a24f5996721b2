#pragma once
// A parent's photo read into memory once, without trusting what the path
// names: a folder, a FIFO or a device is refused before it is opened (a
// FIFO would block the game), a file over the size limit before a byte is
// read. Everything after works on these bytes alone, so a file replaced
// or removed while it is read cannot mix two versions. The file itself is
// only read.
#include "Refusal.h"
#include "platform/core/FileProblem.h"

#include <QByteArray>
#include <QString>

namespace album {

struct PhotoFile {
    QByteArray bytes;
    Refusal refusal = Refusal::None; // NotAFile, Vanished or FileTooBig
    platform::FileProblem problem = platform::FileProblem::None; // why it vanished
};

// The path may hold bytes that are no UTF-8 (see platform/core/FileNames.h):
// the file is opened by the very bytes of its name.
PhotoFile readPhotoFile(const QString &path);

} // namespace album
