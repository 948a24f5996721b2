#pragma once
// The puzzle without its window, as the rules' tests drive it: a store
// that gives and keeps what a test says, a listener that records what it
// is told, a shelf of pictures, and a player who carries pieces home.
#include "game/Puzzle.h"

#include <QList>
#include <QPointF>
#include <QStringList>
#include <functional>
#include <utility>

namespace modelgame {

using namespace platform;

constexpr float Seed = 43210.5f;
// Where the window lets a piece go: left of its button column, above its
// bottom edge, on a 1024 x 768 screen.
constexpr Twips ReachRight = 1024 * 15 - 1800;
constexpr Twips ReachBottom = 768 * 15;

inline const QString StorePath = QStringLiteral("/nowhere/re.ken");

inline progress::LevelRead holding(int level)
{
    progress::LevelRead read;
    read.outcome = progress::LevelRead::Outcome::Read;
    read.level = Integer(level);
    read.path = StorePath;
    return read;
}

inline progress::LevelRead nothingKept()
{
    progress::LevelRead read;
    read.outcome = progress::LevelRead::Outcome::NoFile;
    read.path = StorePath;
    return read;
}

inline progress::LevelRead unreadable()
{
    progress::LevelRead read;
    read.outcome = progress::LevelRead::Outcome::Unreadable;
    read.path = StorePath;
    read.reason = QStringLiteral("not a number");
    return read;
}

// Gives what `next` says when read, and keeps a level only while `writable`.
class FakeStore : public LevelStore {
public:
    progress::LevelRead next = nothingKept();
    bool writable = true;
    int reads = 0;
    QList<int> writes; // every level asked to be kept, in order
    int held = 0;      // what a write that worked left

    progress::LevelRead read() override
    {
        ++reads;
        return next;
    }
    progress::LevelWrite write(Integer level) override
    {
        writes << level;
        progress::LevelWrite write;
        write.path = StorePath;
        write.written = writable;
        if (writable)
            held = level;
        else
            write.reason = QStringLiteral("disk full");
        write.kept = Integer(held);
        return write;
    }
};

// What the puzzle told, in order.
class Recorder : public PuzzleEvents {
public:
    QStringList told; // every event, as "name argument"
    QList<progress::LevelRead> unreadable;
    QList<progress::LevelWrite> notSaved;
    QList<bool> finishedWith; // levelUp, once per finish
    int timeUps = 0;

    // Run as each event is told: what a listener does about it.
    std::function<void(const QString &)> onTold;

    void phaseChanged(Phase phase) override { note(QStringLiteral("phase %1").arg(int(phase))); }
    void levelUnreadable(const progress::LevelRead &read) override
    {
        unreadable << read;
        note(QStringLiteral("unreadable"));
    }
    void levelNotSaved(const progress::LevelWrite &write) override
    {
        notSaved << write;
        note(QStringLiteral("not saved"));
    }
    void pictureCut(const PictureId &picture) override { note(QStringLiteral("cut %1").arg(named(picture))); }
    void pictureUnreadable(const PictureId &picture) override
    {
        note(QStringLiteral("picture unreadable %1").arg(named(picture)));
    }
    void pieceTakenUp(int piece) override { note(QStringLiteral("taken up %1").arg(piece)); }
    void pieceMoved(int piece) override { note(QStringLiteral("moved %1").arg(piece)); }
    void pieceSnapped(int piece) override { note(QStringLiteral("snapped %1").arg(piece)); }
    void timeUp() override
    {
        ++timeUps;
        note(QStringLiteral("time up"));
    }
    void finished(bool levelUp) override
    {
        finishedWith << levelUp;
        note(QStringLiteral("finished %1").arg(levelUp));
    }

private:
    static QString named(const PictureId &picture)
    {
        return picture.isFamily() ? picture.family : QString::number(picture.builtIn);
    }
    void note(const QString &event)
    {
        told << event;
        if (onTold)
            onTold(event);
    }
};

// A picture shelf on which the pictures listed are unreadable.
class Shelf : public PictureShelf {
public:
    QList<PictureId> unreadable;
    QList<PictureId> fetched;
    bool fetch(const PictureId &picture) override
    {
        fetched << picture;
        return !unreadable.contains(picture);
    }
};

// The child's puzzles kept in memory: the grown-up's choice, and the
// puzzles left half done, by picture, the last one kept last.
class FakeChildPuzzles : public ChildPuzzleStore {
public:
    progress::ChildPuzzleChoice kept{3};
    QList<progress::HalfDonePuzzle> waiting;
    int choicesKept = 0;
    int halfDoneKept = 0;
    int finishes = 0;          // waits for the disk
    bool choiceWritable = true; // a choice is kept only while this holds
    QString notKept;            // why a half-done puzzle was not kept, until taken

    progress::ChildPuzzleChoice choice(progress::GridSizes) override { return kept; }
    bool keepChoice(const progress::ChildPuzzleChoice &choice) override
    {
        if (!choiceWritable)
            return false;
        kept = choice;
        ++choicesKept;
        return true;
    }
    void finishKeeping() override { ++finishes; }
    QString takeHalfDoneNotKept() override { return std::exchange(notKept, QString()); }
    progress::HalfDoneRead halfDone(const PictureId &picture,
                                    const progress::PlayablePuzzles &playable) override
    {
        for (const progress::HalfDonePuzzle &puzzle : waiting)
            if (puzzle.picture == picture && playable.pictureThere(picture))
                return {progress::HalfDoneRead::Outcome::Read, puzzle, QString()};
        return {};
    }
    progress::HalfDoneRead latestHalfDone(const progress::PlayablePuzzles &playable) override
    {
        if (waiting.isEmpty() || !playable.pictureThere(waiting.last().picture))
            return {};
        return {progress::HalfDoneRead::Outcome::Read, waiting.last(), QString()};
    }
    void keepHalfDone(const progress::HalfDonePuzzle &puzzle) override
    {
        forgetHalfDone(puzzle.picture);
        waiting << puzzle;
        ++halfDoneKept;
    }
    void forgetHalfDone(const PictureId &picture) override
    {
        waiting.removeIf([&](const progress::HalfDonePuzzle &puzzle) { return puzzle.picture == picture; });
    }
};

// A puzzle with its store, its listener, its shelf and its child's
// puzzles, opened as the window opens it.
struct Game {
    FakeStore store;
    Recorder events;
    Shelf shelf;
    FakeChildPuzzles children;
    Puzzle puzzle{store, events, &shelf, &children};

    explicit Game(const progress::LevelRead &stored)
    {
        store.next = stored;
        puzzle.setPlayArea(ReachRight, ReachBottom);
        puzzle.open();
    }

    void laidOut(Mode mode, const PictureId &picture)
    {
        puzzle.chooseMode(mode);
        puzzle.choosePicture(picture);
    }

    // Piece i taken up at its corner, carried until that corner lies
    // (dx, dy) off its home and let go.
    void carryNearHome(int i, Twips dx, Twips dy)
    {
        const Piece &piece = puzzle.piece(i);
        puzzle.takeUp(i, 0, 0);
        puzzle.carry(i, Twips(piece.homeLeft) + dx - piece.left, Twips(piece.homeTop) + dy - piece.top);
        puzzle.drop(i);
    }
    void carryHome(int i) { carryNearHome(i, 0, 0); }

    void finish()
    {
        for (int i = 1; i <= puzzle.pieceCount(); ++i)
            if (!puzzle.piece(i).fixed)
                carryHome(i);
    }

    void tickUntilEnded()
    {
        for (int second = 0; second < 10002 && puzzle.phase() == Phase::Playing; ++second)
            puzzle.tick();
    }
};


} // namespace modelgame
