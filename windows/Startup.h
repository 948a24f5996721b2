#pragma once
// Where the program starts: the table of puzzle picture files, then the
// splash window.
#include "platform/Table.h"

#include <QString>

namespace Module1 {

// The file of picture n beside the program: "\1.jpg" ... "\7.jpg".
extern platform::Table<QString, 1, 7> pictureFile;

void Main();

} // namespace Module1
