#pragma once
// A child's puzzle left half done, kept so that it is there again at the
// next start, or when its picture is chosen again: one small text file per
// picture in the folder "half-done" beside the progress file, never inside
// it. Replaced in one step after every drop and snap; read strictly: a file
// that is damaged, for another picture, from a newer game, of a size or
// picture the game does not know is moved aside (NAME.unreadable) and
// reads as none. The folder is the game's own: one that is a link to
// another is neither read nor written.
//
// The file, lines ending in LF:
//   tanapiko half-done puzzle
//   version 2
//   picture 3                       (1 ... 7) or: picture family ID
//   grid 4                          pieces per side
//   shape square                    or: shape jigsaw
//   seed 31415.9297                 the throw's seed, which drew the shapes
//   played 17                       when it was kept: the one kept last has the highest
//   clock 754                       the child's clock, seconds (since version 2, anywhere between the seed and the end, once)
//   home 5                          a piece snapped home
//   loose 2 1234.5 6789             a loose piece and where its corner lies, twips
//   ...                             every piece once; loose ones bottom to top
//   end
// Version 1 had no "played" line; its puzzles were told apart by their
// files' times, and still are among themselves. Since version 2 the line
// may stand anywhere between the seed and the end, once.
#include "progress/ChildPuzzleChoice.h"
#include "progress/GameFiles.h"
#include "progress/PictureId.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace progress {

struct PlacedPiece {
    int number = 0;      // 1 ... grid x grid, row by row
    bool home = false;   // snapped home, fixed
    double left = 0;     // a loose piece's corner, twips in the game window
    double top = 0;

    bool operator==(const PlacedPiece &) const = default;
};

struct HalfDonePuzzle {
    PictureId picture;
    int grid = 0;
    PieceShape shape = PieceShape::Square;
    float seed = 0;
    std::vector<PlacedPiece> pieces; // home ones and loose ones, loose bottom to top
    int played = 0; // when it was kept, counted up: the puzzle played last has the highest
    int clock = 0; // what the child's clock shows next, seconds

    bool operator==(const HalfDonePuzzle &) const = default;
};

// What the game can play: its sizes, and whether a picture is still there.
struct PlayablePuzzles {
    GridSizes sizes;
    std::function<bool(const PictureId &)> pictureThere;
};

QByteArray halfDoneText(const HalfDonePuzzle &puzzle);

// The puzzle the text holds, or why it holds none the game can play.
struct HalfDoneParse {
    std::optional<HalfDonePuzzle> puzzle;
    QString reason;
};
HalfDoneParse parseHalfDoneText(const QByteArray &text, const PlayablePuzzles &playable);

// Never more than this is read of a file.
constexpr int MaxHalfDoneFileRead = 64 * 1024;
// The highest count a file says it was played at.
constexpr int MostPlayed = 999999999;

// A picture's file in the half-done folder (empty for a family id no file
// can be named after).
QString halfDoneFile(const GameFiles &files, const PictureId &picture);

struct HalfDoneRead {
    enum class Outcome {
        None,     // no puzzle waits
        Read,     // `puzzle` waits
        SetAside, // the file could not be played and was moved aside
    };
    Outcome outcome = Outcome::None;
    HalfDonePuzzle puzzle;
    QString reason; // why it was set aside
};

// The puzzle waiting in the file at path for `picture`; one that is
// finished (every piece home) waits no more and is removed.
HalfDoneRead readHalfDone(const QString &path, const PictureId &picture, const PlayablePuzzles &playable);
HalfDoneRead readHalfDone(const GameFiles &files, const PictureId &picture, const PlayablePuzzles &playable);
// The puzzle played last, of every picture: the one on the board when the
// game last closed. Told by what the files say (the highest "played"),
// never by the clock; among files that do not say, the newest.
HalfDoneRead latestHalfDone(const GameFiles &files, const PlayablePuzzles &playable);
// The highest count any kept puzzle was played at, 0 when none says;
// nothing is moved aside.
int highestPlayed(const GameFiles &files, GridSizes sizes);
// The temporary files a write cut short (the program killed in the middle)
// left in the folder: only names this game writes, only files.
void removeLeftovers(const GameFiles &files);

struct HalfDoneWrite {
    bool written = false;
    QString reason;
};
// Keeps the puzzle, in place of what its picture's file held; a finished
// puzzle is not kept, its file is removed.
HalfDoneWrite keepHalfDone(const QString &path, const HalfDonePuzzle &puzzle);
HalfDoneWrite keepHalfDone(const GameFiles &files, const HalfDonePuzzle &puzzle);
// The picture's puzzle waits no more (finished, or a grown-up removed the picture).
void forgetHalfDone(const GameFiles &files, const PictureId &picture);

} // namespace progress
