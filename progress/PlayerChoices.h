#pragma once
// What a player chooses and the game keeps for them between runs, in the
// user's own settings file.
#include "progress/ChildPuzzleChoice.h"

class PlayerChoices {
public:
    bool soundOn() const;
    void setSoundOn(bool on);

    // The child's puzzle as a grown-up set it. Each part is read on its own
    // and a part that is missing or makes no sense (edited by hand, written
    // by a newer game) is its default: the usual size, not growing,
    // squares, no guide; a growing puzzle starts at the smallest size and
    // grows up to sizes.growsUpTo.
    progress::ChildPuzzleChoice childPuzzle(progress::GridSizes sizes) const;
    // False when the settings file could not be written (a full disk):
    // the choice is then not kept.
    bool setChildPuzzle(const progress::ChildPuzzleChoice &choice);
};
