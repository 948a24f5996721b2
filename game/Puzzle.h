#pragma once
// One game of the puzzle, without a window: the mode and the picture
// chosen, the pieces and where they lie, the clock and the level. The game
// window turns clicks, keys and ticks into calls on it and shows what it
// says; the tests drive it the same way.
#include "ChildPuzzleStore.h"
#include "Clock.h"
#include "GrowingPuzzle.h"
#include "LevelRecord.h"
#include "PieceOutlines.h"
#include "Rules.h"
#include "platform/core/Numbers.h"
#include "platform/core/Table.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

enum class Phase {
    ChoosingMode,    // waiting for "おとな" or "こども"
    ChoosingPicture, // the mode's pictures are offered
    LaidOut,         // the picture lies cut on the board, waiting for Start
    Playing,         // the pieces are thrown about and the clock runs
    Ended,           // finished, or ended by the clock: only a restart leads on
};

struct Piece {
    int row = 0;              // its cell on the board, from the top left
    int column = 0;
    platform::TwipsRect cell; // the part of the board's picture it shows
    platform::Integer homeLeft = 0; // where it lies on its home cell
    platform::Integer homeTop = 0;
    platform::Twips left = 0; // where it lies now
    platform::Twips top = 0;
    bool home = false;  // snapped home
    bool fixed = false; // home, or frozen where it lay when the clock ended the game
    int stacked = 0;    // when it last came above the others: the latest lies on top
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

// What happened that a player sees, hears or is told of. Told once the
// call that made it has finished, in the order it happened, so whatever a
// listener opens never meets the puzzle half-way through a change.
class PuzzleEvents {
public:
    virtual ~PuzzleEvents() = default;
    // The phase moved on: what the player is asked for next has changed.
    virtual void phaseChanged(Phase) {}
    virtual void levelUnreadable(const progress::LevelRead &) {}
    virtual void levelNotSaved(const progress::LevelWrite &) {}
    // The chosen picture lies cut into pieces on their home cells.
    virtual void pictureCut(const PictureId &) {}
    // The chosen picture could not be read: nothing was cut.
    virtual void pictureUnreadable(const PictureId &) {}
    virtual void pieceTakenUp(int) {}
    virtual void pieceMoved(int) {}
    virtual void pieceSnapped(int) {}
    // A piece lies home without a snap: a kept puzzle came back.
    virtual void pieceSettled(int) {}
    virtual void timeUp() {}
    // The last piece went home while the game was played.
    virtual void finished(bool levelUp) { (void)levelUp; }
};

// Where the pictures come from: a picture chosen is fetched before it is
// cut, and one that cannot be read is not played.
class PictureShelf {
public:
    virtual ~PictureShelf() = default;
    // Fetches the picture, ready to be cut; false when it cannot be read.
    virtual bool fetch(const PictureId &picture) = 0;
};

// A step of a piece carried by keys.
enum class Step {
    Left, Right, Up, Down, // a cell that way, or beside the board past its right or bottom edge
    Next, Previous,        // the next cell of the board, row by row
};

class Puzzle {
public:
    // Without a shelf every picture can be read; without a store of the
    // child's puzzles, the child plays the usual 9 squares and nothing waits.
    Puzzle(LevelStore &store, PuzzleEvents &events, PictureShelf *shelf = nullptr,
           ChildPuzzleStore *childPuzzles = nullptr);

    // The window opens: the level and the child's puzzle choice are read.
    void open();
    // The child's puzzle left half done when the game last closed comes
    // back in play, its picture chosen; false when none waits.
    bool resumeHalfDone();

    // The child's puzzle as a grown-up set it, and set anew (kept at once).
    const progress::ChildPuzzleChoice &childPuzzleChoice() const { return m_childChoice; }
    void setChildPuzzleChoice(const progress::ChildPuzzleChoice &choice);
    // False while the choice could not be kept (a full disk): it holds for
    // this run only.
    bool childPuzzleChoiceKept() const { return m_choiceKept; }
    // Why a half-done puzzle could not be kept since this was last asked;
    // empty when every one was.
    QString takeHalfDoneNotKept();
    // A puzzle that grows by itself starts again from the smallest size.
    void setChildPuzzleGrowthBack();
    // A size or shape for this run only, whatever is kept.
    void setChildPuzzleForThisRun(std::optional<int> grid, std::optional<PieceShape> shape);
    // The size (pieces per side) and shape of the child's next new puzzle.
    int childGrid() const;
    PieceShape childShape() const;
    // The family's own pictures, by the ids the album keeps them under, in
    // the order added, offered after the seven. A picture in play that has
    // gone is played on; it is kept no more.
    void setFamilyPictures(const QStringList &ids);
    int familyPictures() const { return int(m_familyIds.size()); }
    // Whether a family picture is still there.
    bool hasFamilyPicture(const QString &id) const { return m_familyIds.contains(id); }
    // A family picture removed: its half-done puzzle is forgotten with it.
    void familyPictureRemoved(const QString &id);

    // What the game offers to do now, as its controls show it. While it
    // is paused the offer stands, but nothing is taken up.
    bool canChooseMode(Mode mode) const;
    bool canStart() const { return m_phase == Phase::LaidOut; }
    // After the end; and while a child plays, back to the pictures.
    bool canRestart() const;
    // A piece that can be taken up: loose while the game is played.
    bool isLoose(int piece) const;

    void chooseMode(Mode chosen);
    // Whether a picture can be chosen now: only while choosing, and only
    // a picture the mode offers.
    bool acceptsPicture(const PictureId &picture) const;
    // Whether another picture than this one could be chosen now.
    bool offersOtherThan(const PictureId &picture) const;
    // The picture is fetched and cut into pieces that lie on their home
    // cells, a jigsaw's tabs drawn from `shapeSeed`; a picture that cannot
    // be read is told of, and the choice stays open. The child's picture
    // whose puzzle was left half done comes back as it was, in play.
    void choosePicture(const PictureId &picture, float shapeSeed = 0);
    // The pieces are thrown about, two draws from `seed` each, and the clock runs.
    void start(float seed);
    // One second of the clock.
    void tick();
    // A piece taken hold of at (x, y) inside it, carried so that point
    // stays under the pointer at (x, y), and let go. A number that is no
    // piece of the board changes nothing.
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
    // The piece the keyboard is on comes above the others, as one taken up does.
    void bringAbove(int piece);
    // The loose pieces brought above the others, the one beneath first.
    std::vector<int> looseFromBeneath() const;
    // The walk over the loose pieces by keys: the next one after `from`
    // (before it, going back), round again at the end; 0 when none is loose.
    int loosePieceAfter(int from, bool forward) const;
    // After a game has ended: ready for a mode again, the level read anew.
    // While a child plays: back to the child's pictures, the puzzle kept
    // as it lies to come back when its picture is chosen again. False, and
    // nothing changes, at any other time.
    bool restart();
    // The player leaves: a level the file could not keep is tried once more,
    // and the child's puzzle in play is on the disk before this returns.
    void leave();

    // The game waits while a grown-up's window or a message stands over
    // it: the clock stands and no move is taken. Pauses nest.
    void pause();
    void resume();
    bool paused() const { return m_pauses > 0; }

    // The part of the table a piece may be let go on: from its top left
    // corner, `width` across and `height` down. The board lies on it at
    // rules::boardLeft, rules::boardTop. A table that shrank (a smaller
    // screen) brings the loose pieces that no longer lie on it back within
    // reach; a piece in hand comes back when it is let go.
    void setPlayArea(platform::Twips width, platform::Twips height);

    // What happens is told to `events` from now on, and pictures are
    // fetched from `shelf`: the game goes on in a window made anew.
    void tellTo(PuzzleEvents &events, PictureShelf *shelf);

    // The pages of thumbnails on offer: 0 the seven, while the mode offers
    // any of them; then the family's pictures, rules::pictureCount to a page.
    std::vector<int> pagesOnOffer() const;
    int page() const { return m_page; }
    void turnPage();
    // What thumbnail `slot` (1 ... rules::pictureCount) of the page on show
    // stands for; none when the page has nothing there.
    PictureId onThumbnail(int slot) const;
    // Where a family picture stands among the family's, from 1; 0 when gone.
    int familyNumber(const QString &id) const { return int(m_familyIds.indexOf(id)) + 1; }

    Phase phase() const { return m_phase; }
    Mode mode() const { return m_mode; }
    // The numbers of the cut in play: the grown-ups' 5 x 5, or the child's size.
    ModeRules modeRules() const;
    // The shapes of the cut in play.
    const PieceOutlines &outlines() const { return m_outlines; }
    platform::Integer level() const { return m_level.level(); }
    // The child's pictures open once a grown-up has cleared one, or once
    // the family has pictures of its own.
    bool childModeOpen() const { return level() != 0 || !m_familyIds.isEmpty(); }
    // The seven pictures the last mode choice offered: 1 ... this.
    int builtInPicturesOffered() const { return m_offered; }
    // Whether a picture's thumbnail is on show: offered by the last mode
    // choice, and not the picture taken since.
    bool thumbnailShown(const PictureId &picture) const;
    const PictureId &chosenPicture() const { return m_chosenPicture; }
    // The pieces of the picture on the board, 1 ... pieceCount(); none
    // before the first picture and after a restart.
    int pieceCount() const { return m_pieceCount; }
    bool isPiece(int piece) const { return piece >= 1 && piece <= m_pieceCount; }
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
    // Held for the length of each call from outside: what it made happen is
    // told when the outermost one ends.
    class Call {
    public:
        explicit Call(Puzzle &puzzle);
        ~Call();
        Call(const Call &) = delete;
        Call &operator=(const Call &) = delete;

    private:
        Puzzle &m_puzzle;
    };
    void tell(std::function<void(PuzzleEvents &)> event);
    void setPhase(Phase phase);
    bool offered(const PictureId &picture) const;
    void keepPageOnOffer();
    void checkCompletion();
    void endGame(bool done);
    void keepWithinReach(Piece &piece);
    void setOverCell(Piece &piece, int column, int row);
    void cut(int grid, PieceShape shape, float shapeSeed);
    progress::PlayablePuzzles playable() const;
    void resume(const PictureId &picture, const progress::HalfDonePuzzle &kept);
    void keepHalfDone();
    void keepChoice();
    void backToChildPictures();

    PuzzleEvents *m_events;
    PictureShelf *m_shelf;
    ChildPuzzleStore *m_childPuzzles;
    progress::ChildPuzzleChoice m_childChoice;
    bool m_choiceKept = true;
    GrowingPuzzle m_growth{{}};
    std::optional<int> m_gridThisRun;
    std::optional<PieceShape> m_shapeThisRun;
    int m_grid = rules::adult.piecesPerSide; // the cut in play
    float m_shapeSeed = 0;
    PieceOutlines m_outlines{rules::adult.piecesPerSide, rules::boardSize, PieceShape::Square, 0};
    std::vector<std::function<void(PuzzleEvents &)>> m_toTell;
    int m_calls = 0; // calls under way, one inside another
    int m_pauses = 0;
    LevelRecord m_level;
    Phase m_phase = Phase::ChoosingMode;
    Mode m_mode = Mode::Adult;
    int m_offered = 0;       // pictures offered by the last mode choice
    bool m_familyOffered = false; // and the family's, from the first mode choice on
    QStringList m_familyIds;
    int m_page = 0;
    PictureId m_taken;         // the picture taken since, whose thumbnail has gone
    PictureId m_chosenPicture; // the picture being played, or last played
    platform::Table<Piece, 1, rules::maxPieces> m_pieces;
    int m_pieceCount = 0;
    int m_piecesHome = 0;
    int m_carried = 0;
    int m_stackings = 0; // pieces brought above the others so far
    platform::Twips m_grabX = 0; // where the carried piece was taken hold of
    platform::Twips m_grabY = 0;
    platform::Twips m_takenFromLeft = 0; // where the carried piece lay
    platform::Twips m_takenFromTop = 0;
    int m_column = 0; // the cell a piece carried by keys is over;
    int m_row = 0;    // piecesPerSide: beside the board
    platform::Twips m_playWidth = 0;
    platform::Twips m_playHeight = 0;
    Clock m_clock;
    ClockDisplay m_clockDisplay;
    Result m_result;
};
