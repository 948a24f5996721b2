#include "ChildPuzzleStore.h"
#include "progress/PlayerChoices.h"

progress::ChildPuzzleChoice KeptChildPuzzles::choice(progress::GridSizes sizes)
{
    return PlayerChoices().childPuzzle(sizes);
}

void KeptChildPuzzles::keepChoice(const progress::ChildPuzzleChoice &choice)
{
    PlayerChoices().setChildPuzzle(choice);
}

progress::HalfDoneRead KeptChildPuzzles::halfDone(const PictureId &picture,
                                                  const progress::PlayablePuzzles &playable)
{
    return progress::readHalfDone(m_files, picture, playable);
}

progress::HalfDoneRead KeptChildPuzzles::latestHalfDone(const progress::PlayablePuzzles &playable)
{
    return progress::latestHalfDone(m_files, playable);
}

// A puzzle that cannot be kept is no reason to stop the child's game: it
// is simply not there next time.
void KeptChildPuzzles::keepHalfDone(const progress::HalfDonePuzzle &puzzle)
{
    progress::keepHalfDone(m_files, puzzle);
}

void KeptChildPuzzles::forgetHalfDone(const PictureId &picture)
{
    progress::forgetHalfDone(m_files, picture);
}
