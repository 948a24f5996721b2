#pragma once
// Everything the game shares across its windows: the level and its file,
// the picture files, the home positions.
#include "game/HomeTables.h"
#include "progress/ProgressFile.h"
#include "windows/Startup.h"
