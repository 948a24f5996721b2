#pragma once
// The puzzle pictures: "1.jpg" ... "7.jpg" beside the program.
#include "progress/GameFiles.h"

#include <QString>

// The file of picture n, 1 ... 7.
QString pictureFilePath(const progress::GameFiles &files, int picture);
