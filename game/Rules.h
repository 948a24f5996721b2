#pragma once
// The rules' numbers, in one place. Positions and distances are twips on
// the table the game is played on, from its top left corner: the board
// lies on it, and the pieces are thrown about and let go on it.
#include "platform/core/Numbers.h"

#include <array>
#include <vector>

enum class Mode {
    Adult, // against the clock, 5 x 5 pieces; clearing a picture unlocks the next
    Child, // no time limit, 3 x 3 pieces, only pictures a grown-up has cleared
};

struct ModeRules {
    int piecesPerSide;   // the picture is cut into piecesPerSide x piecesPerSide pieces
    float snapTolerance; // a dropped piece snaps home when both distances are under this
    double scatterWidth; // Start throws each piece's left edge to 1 ... scatterWidth
    double scatterHeight; // and its top edge to scatterTop ... scatterTop + scatterHeight - 1

    constexpr int pieceCount() const { return piecesPerSide * piecesPerSide; }
};

namespace rules {

constexpr ModeRules adult{5, 100, 7449, 5730};
// Bigger pieces, easier to place, thrown over a smaller area.
constexpr ModeRules child{3, 300, 5730, 4775};

constexpr const ModeRules &of(Mode mode)
{
    return mode == Mode::Adult ? adult : child;
}

// The most pieces a puzzle has: a child's 10 x 10.
constexpr int maxPieces = 100;

// The top left corner of the board, where the picture's cells lie.
constexpr int boardLeft = 1500;
constexpr int boardTop = 1500;
// The board's cells cover a square this wide and high: a picture of 378
// pixels, 15 twips each. The box that frames it is 2 pixels larger on
// every side.
constexpr int boardSize = 5670;

// A piece moved by keys one step past the board's right or bottom edge
// lies this far beside it, where loose pieces lie.
constexpr int besideBoardGap = 300;

// The scattered pieces' left edges start here, their top edges at the board's.
constexpr int scatterLeft = 1;
constexpr int scatterTop = boardTop;

// Pictures 1 ... pictureCount, unlocked one by one in the adult mode.
constexpr int pictureCount = 7;
// The level counts the pictures cleared in the adult mode.
constexpr int lowestLevel = 0;
constexpr int highestLevel = pictureCount; // every picture is unlocked by the one before it

// The adult clock's start by level, in seconds. At the highest level every
// picture is cleared and the clock counts up from 1 with no time limit.
constexpr std::array<int, highestLevel + 1> adultClockStart{110, 100, 90, 80, 70, 70, 50, 1};
constexpr int childClockStart = 0; // the child's clock always counts up

// The clock's display stops here and the game ends with it.
constexpr int clockCap = 9999;
// A child's puzzle the clock stopped is kept; it comes back with its clock
// where it stood, but with an hour to go at least.
constexpr int childClockComesBackAtMost = clockCap - 3600;
constexpr int tickMilliseconds = 1000;

// The adult mode offers every cleared picture and the next one to clear;
// the child mode only the cleared ones.
constexpr int picturesOffered(Mode mode, int level)
{
    if (level < lowestLevel || level > highestLevel)
        return 0;
    const int offered = mode == Mode::Adult ? level + 1 : level;
    return offered < pictureCount ? offered : pictureCount;
}

// Between the grown-ups' button and their corner: the product of two
// numbers from grownUpFactorLowest to grownUpFactorHighest, typed on a pad
// of the digits 1 to 9 (none of these products has a 0 in it). A grown-up
// knows it at a glance; a child who reads the numbers does not.
constexpr int grownUpFactorLowest = 6;
constexpr int grownUpFactorHighest = 9;
constexpr int grownUpPadSize = 9;
// After a wrong answer the corner's button cannot be held for this long,
// twice as long after each further wrong answer in a row, up to the
// longest; a right answer starts afresh. Minutes.
constexpr int grownUpFirstWaitMinutes = 1;
constexpr int grownUpLongestWaitMinutes = 16;

// Where the cells of a side `size` twips long begin, and where the last one
// ends: piecesPerSide + 1 offsets from 0. Each is the one before plus a
// cell, rounded at every step, so the cut and the grid meet on the same
// twips.
std::vector<platform::Integer> cellEdges(platform::Twips size, int piecesPerSide);

} // namespace rules
