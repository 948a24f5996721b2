#pragma once
// Where the progress file lives: beside the program when its folder can be
// written (a build tree, a portable copy), otherwise in the user's own data
// folder (a copy installed for the whole system).
#include <QString>

namespace progress {

// The file that is written.
QString progressFilePath();

// The file that is read: the one written, or, while the user has none yet,
// the one beside the program.
QString progressFileToRead();

// Where the family's own pictures are kept: a folder beside the file written.
QString familyPicturesFolder();

} // namespace progress
