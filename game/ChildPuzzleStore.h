#pragma once
// Where the child's puzzles are kept between runs: the grown-up's choice
// of size and shape, and the puzzles left half done.
#include "progress/ChildPuzzleChoice.h"
#include "progress/HalfDonePuzzle.h"

class ChildPuzzleStore {
public:
    virtual ~ChildPuzzleStore() = default;
    virtual progress::ChildPuzzleChoice choice(progress::GridSizes sizes) = 0;
    virtual void keepChoice(const progress::ChildPuzzleChoice &choice) = 0;
    // The puzzle waiting for a picture, and the one written last of all.
    virtual progress::HalfDoneRead halfDone(const PictureId &picture,
                                            const progress::PlayablePuzzles &playable) = 0;
    virtual progress::HalfDoneRead latestHalfDone(const progress::PlayablePuzzles &playable) = 0;
    virtual void keepHalfDone(const progress::HalfDonePuzzle &puzzle) = 0;
    virtual void forgetHalfDone(const PictureId &picture) = 0;
};

// The player's settings and the half-done folder beside the progress file.
class KeptChildPuzzles : public ChildPuzzleStore {
public:
    explicit KeptChildPuzzles(const progress::GameFiles &files) : m_files(files) {}
    progress::ChildPuzzleChoice choice(progress::GridSizes sizes) override;
    void keepChoice(const progress::ChildPuzzleChoice &choice) override;
    progress::HalfDoneRead halfDone(const PictureId &picture,
                                    const progress::PlayablePuzzles &playable) override;
    progress::HalfDoneRead latestHalfDone(const progress::PlayablePuzzles &playable) override;
    void keepHalfDone(const progress::HalfDonePuzzle &puzzle) override;
    void forgetHalfDone(const PictureId &picture) override;

private:
    progress::GameFiles m_files;
};
