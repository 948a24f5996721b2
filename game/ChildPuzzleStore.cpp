#include "ChildPuzzleStore.h"
#include "ChildPuzzleRules.h"
#include "progress/PlayerChoices.h"

#include <algorithm>

// The folder is tidied and counted once, aside, before anything is kept.
KeptChildPuzzles::KeptChildPuzzles(const progress::GameFiles &files) : m_files(files)
{
    m_writes.ask(QStringLiteral("(the folder)"), [this] {
        progress::removeLeftovers(m_files);
        m_played = progress::highestPlayed(m_files, rules::childPuzzle::sizes);
        return progress::WriteBehind::Outcome{};
    });
}

progress::ChildPuzzleChoice KeptChildPuzzles::choice(progress::GridSizes sizes)
{
    return PlayerChoices().childPuzzle(sizes);
}

bool KeptChildPuzzles::keepChoice(const progress::ChildPuzzleChoice &choice)
{
    return PlayerChoices().setChildPuzzle(choice);
}

progress::HalfDoneRead KeptChildPuzzles::halfDone(const PictureId &picture,
                                                  const progress::PlayablePuzzles &playable)
{
    m_writes.finish();
    return progress::readHalfDone(m_files, picture, playable);
}

progress::HalfDoneRead KeptChildPuzzles::latestHalfDone(const progress::PlayablePuzzles &playable)
{
    m_writes.finish();
    return progress::latestHalfDone(m_files, playable);
}

// Which picture's file an errand writes, told without asking the disk
// where the file lies.
QString KeptChildPuzzles::writeKey(const PictureId &picture)
{
    return picture.family.isEmpty() ? QStringLiteral("picture %1").arg(picture.builtIn)
                                    : QStringLiteral("family ") + picture.family;
}

// A puzzle that cannot be kept is no reason to stop the child's game: it
// is simply not there next time, and a grown-up is told in the corner.
void KeptChildPuzzles::keepHalfDone(const progress::HalfDonePuzzle &puzzle)
{
    m_writes.ask(writeKey(puzzle.picture), [this, puzzle] {
        progress::HalfDonePuzzle kept = puzzle;
        m_played = std::min(m_played + 1, progress::MostPlayed);
        kept.played = m_played;
        const progress::HalfDoneWrite written = progress::keepHalfDone(m_files, kept);
        return progress::WriteBehind::Outcome{written.written, written.reason};
    });
}

void KeptChildPuzzles::forgetHalfDone(const PictureId &picture)
{
    m_writes.ask(writeKey(picture), [this, picture] {
        progress::forgetHalfDone(m_files, picture);
        return progress::WriteBehind::Outcome{};
    });
}

void KeptChildPuzzles::finishKeeping()
{
    m_writes.finish();
}

QString KeptChildPuzzles::takeHalfDoneNotKept()
{
    return m_writes.takeFailure();
}
