#pragma once
// The player's progress: the level, and the file "re.ken" that keeps it.
#include "platform/Basic.h"

namespace Module1 {

using platform::Integer;

// How many pictures have been cleared in the adult mode, 0 ... 7.
extern Integer level;

// Read the level from the progress file; no file means level 0. A file that
// cannot be read shows "読込エラーです。" and leaves the level as it was.
void LoadLevel();

// Write the level to the progress file as its digits and CR LF. The new
// content replaces the old in one step: a failure shows "書込エラーです。"
// and leaves the old file as it was.
void SaveLevel();

} // namespace Module1
