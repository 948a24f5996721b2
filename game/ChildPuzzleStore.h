#pragma once
// Where the child's puzzles are kept between runs: the grown-up's choice
// of size and shape, and the puzzles left half done.
#include "progress/ChildPuzzleChoice.h"
#include "progress/HalfDonePuzzle.h"
#include "progress/WriteBehind.h"

class ChildPuzzleStore {
public:
    virtual ~ChildPuzzleStore() = default;
    virtual progress::ChildPuzzleChoice choice(progress::GridSizes sizes) = 0;
    // False when the choice could not be kept (a full disk): it holds for
    // this run only.
    virtual bool keepChoice(const progress::ChildPuzzleChoice &choice) = 0;
    // The puzzle waiting for a picture, and the one played last of all.
    virtual progress::HalfDoneRead halfDone(const PictureId &picture,
                                            const progress::PlayablePuzzles &playable) = 0;
    virtual progress::HalfDoneRead latestHalfDone(const progress::PlayablePuzzles &playable) = 0;
    // Both return at once: the disk may take its time.
    virtual void keepHalfDone(const progress::HalfDonePuzzle &puzzle) = 0;
    virtual void forgetHalfDone(const PictureId &picture) = 0;
    // Waits until what was asked to be kept is on the disk.
    virtual void finishKeeping() {}
    // Why a half-done puzzle could not be kept, since this was last asked
    // and not kept since; empty when every one was.
    virtual QString takeHalfDoneNotKept() { return {}; }
};

// The player's settings and the half-done folder beside the progress file.
// The half-done puzzles are written on a thread of their own, the last
// state of each winning; a read waits for what was asked before it.
class KeptChildPuzzles : public ChildPuzzleStore {
public:
    explicit KeptChildPuzzles(const progress::GameFiles &files);
    progress::ChildPuzzleChoice choice(progress::GridSizes sizes) override;
    bool keepChoice(const progress::ChildPuzzleChoice &choice) override;
    progress::HalfDoneRead halfDone(const PictureId &picture,
                                    const progress::PlayablePuzzles &playable) override;
    progress::HalfDoneRead latestHalfDone(const progress::PlayablePuzzles &playable) override;
    void keepHalfDone(const progress::HalfDonePuzzle &puzzle) override;
    void forgetHalfDone(const PictureId &picture) override;
    void finishKeeping() override;
    QString takeHalfDoneNotKept() override;

private:
    static QString writeKey(const PictureId &picture);

    progress::GameFiles m_files;
    int m_played = 0; // the highest count kept so far; the writer's thread's alone
    progress::WriteBehind m_writes; // goes first, finishing what it was asked
};
