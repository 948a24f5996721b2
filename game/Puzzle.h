#pragma once
// One game of the puzzle, without a window: the mode and the picture
// chosen, the pieces and where they lie, the clock and the level. The game
// window turns clicks, keys and ticks into calls on it and shows what it
// says; the tests drive it the same way.
#include "Clock.h"
#include "LevelRecord.h"
#include "Rules.h"
#include "platform/core/Numbers.h"
#include "platform/core/Table.h"

enum class Phase {
    ChoosingMode,    // waiting for "おとな" or "こども"
    ChoosingPicture, // the mode's pictures are offered
    LaidOut,         // the picture lies cut on the board, waiting for Start
    Playing,         // the pieces are thrown about and the clock runs
    Ended,           // finished, or ended by the clock: only a restart leads on
};

struct Piece {
    platform::TwipsRect cell; // the part of the board's picture it shows
    platform::Integer homeLeft = 0; // where it lies on its home cell
    platform::Integer homeTop = 0;
    platform::Twips left = 0; // where it lies now
    platform::Twips top = 0;
    bool home = false;  // snapped home
    bool fixed = false; // home, or frozen where it lay when the clock ended the game
};

// What the clock's display shows.
struct ClockDisplay {
    enum class Kind {
        Caption, // "残り時間", until the first game's first tick
        Blank,   // after a restart, until the next tick
        Seconds, // the clock's value
        LevelUp, // "レベルUP"
    };
    Kind kind = Kind::Caption;
    platform::Integer seconds = 0;
};

// The line under the board once a picture is done.
struct Result {
    enum class Kind {
        None,
        Cleared, // adult: "クリア！" and the seconds the next tick would show
        Done,    // child: "できた！" and what the clock's display showed
    };
    Kind kind = Kind::None;
    ClockDisplay shown; // Cleared: its seconds; Done: the display then
};

// What happens that a player hears or is told of, as it happens.
class PuzzleEvents {
public:
    virtual ~PuzzleEvents() = default;
    virtual void levelUnreadable(const progress::LevelRead &) {}
    virtual void levelNotSaved(const progress::LevelWrite &) {}
    virtual void pieceTakenUp(int) {}
    virtual void pieceMoved(int) {}
    virtual void pieceSnapped(int) {}
    virtual void timeUp() {}
    // The last piece went home while the game was played.
    virtual void finished(bool levelUp) { (void)levelUp; }
};

// A step of a piece carried by keys.
enum class Step {
    Left, Right, Up, Down, // a cell that way, or beside the board past its right or bottom edge
    Next, Previous,        // the next cell of the board, row by row
};

class Puzzle {
public:
    Puzzle(LevelStore &store, PuzzleEvents &events);

    // The window opens: the level is read.
    void open();
    // How many pictures of its own the family has: pictures
    // rules::firstFamilyPicture on.
    void setFamilyPictures(int count);
    int familyPictures() const { return m_familyPictures; }
    void chooseMode(Mode chosen);
    // Whether picture n can be chosen now: only while choosing, and only
    // a picture the mode offers.
    bool acceptsPicture(int picture) const;
    // Whether another picture than n could be chosen now.
    bool offersOtherThan(int picture) const;
    // Picture n is cut into pieces that lie on their home cells.
    void choosePicture(int picture);
    // The pieces are thrown about, two draws from `seed` each, and the clock runs.
    void start(float seed);
    // One second of the clock.
    void tick();
    // A piece taken hold of at (x, y) inside it, carried so that point
    // stays under the pointer at (x, y), and let go.
    void takeUp(int piece, platform::Twips x, platform::Twips y);
    void carry(int piece, platform::Twips x, platform::Twips y);
    void drop(int piece);
    // By keys: the piece taken up and set over a cell of the board (the
    // one it lies over, else the top left one), stepped from cell to cell,
    // and let go with drop() as a pointer would; or put back where it was
    // taken from, still loose.
    void takeUpOverCell(int piece);
    void stepCarried(Step step);
    void putBack();
    // After a game has ended: ready for a mode again, the level read anew.
    // False, and nothing changes, before the end.
    bool restart();
    // The player leaves: a level the file could not keep is tried once more.
    void leave();

    // How far a piece may be let go: left of `right` and above `bottom`,
    // where the button column and the window's edge are.
    void setReach(platform::Twips right, platform::Twips bottom);

    Phase phase() const { return m_phase; }
    Mode mode() const { return m_mode; }
    const ModeRules &modeRules() const { return rules::of(m_mode); }
    platform::Integer level() const { return m_level.level(); }
    // The child's pictures open once a grown-up has cleared one, or once
    // the family has pictures of its own.
    bool childModeOpen() const { return level() != 0 || m_familyPictures > 0; }
    // The seven pictures the last mode choice offered: 1 ... this.
    int builtInPicturesOffered() const { return m_offered; }
    // Whether thumbnail n is on show: offered by the last mode choice, and
    // not the picture taken since.
    bool thumbnailShown(int picture) const;
    int chosenPicture() const { return m_chosenPicture; }
    // The pieces of the picture on the board, 1 ... pieceCount(); none
    // before the first picture and after a restart.
    int pieceCount() const { return m_pieceCount; }
    const Piece &piece(int i) const { return m_pieces[i]; }
    int piecesHome() const { return m_piecesHome; }
    // The piece being carried, 0 when none.
    int carried() const { return m_carried; }
    ClockDisplay clockDisplay() const { return m_clockDisplay; }
    // What the clock's next tick will show.
    platform::Integer nextClockValue() const { return m_clock.nextValue(); }
    bool clockRunning() const { return m_phase == Phase::Playing; }
    Result result() const { return m_result; }

private:
    bool offered(int picture) const;
    void checkCompletion();
    void endGame();
    void keepWithinReach(Piece &piece);
    void setOverCell(Piece &piece, int column, int row);

    PuzzleEvents &m_events;
    LevelRecord m_level;
    Phase m_phase = Phase::ChoosingMode;
    Mode m_mode = Mode::Adult;
    int m_offered = 0;       // pictures offered by the last mode choice
    bool m_familyOffered = false; // and the family's, from the first mode choice on
    int m_familyPictures = 0;
    int m_taken = 0;         // the picture taken since, whose thumbnail has gone
    int m_chosenPicture = 0; // the picture being played, or last played
    platform::Table<Piece, 1, rules::maxPieces> m_pieces;
    int m_pieceCount = 0;
    int m_piecesHome = 0;
    int m_carried = 0;
    platform::Twips m_grabX = 0; // where the carried piece was taken hold of
    platform::Twips m_grabY = 0;
    platform::Twips m_takenFromLeft = 0; // where the carried piece lay
    platform::Twips m_takenFromTop = 0;
    int m_column = 0; // the cell a piece carried by keys is over;
    int m_row = 0;    // piecesPerSide: beside the board
    platform::Twips m_reachRight = 0;
    platform::Twips m_reachBottom = 0;
    Clock m_clock;
    ClockDisplay m_clockDisplay;
    Result m_result;
};
