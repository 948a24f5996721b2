#pragma once
// Why a file could not be read or written, in the game's own words: the
// system's texts are English whatever the family speaks, and say more
// than a parent needs.
#include <QFileDevice>
#include <QString>

namespace platform {

enum class FileProblem {
    None,
    NoPermission, // the user may not read or write there
    DiskFull,     // no room left (or the user's quota is used up)
    ReadOnly,     // a disk or folder that cannot be written at all
    Gone,         // the file or a folder on its way is not there
    Other,
};

// From the system's error number (errno).
FileProblem fileProblemOf(int errorNumber);
// From what a QFile says went wrong.
FileProblem fileProblemOf(QFileDevice::FileError error);

// One short sentence; empty for FileProblem::None.
QString fileProblemText(FileProblem problem);

} // namespace platform
