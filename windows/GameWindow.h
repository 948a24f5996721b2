#pragma once
// The game window: it turns clicks, drags, keys and ticks into calls on the
// puzzle and shows what the puzzle says.
#include "GameWindowDesign.h"
#include "SoundSwitch.h"
#include "album/FamilyAlbum.h"
#include "game/GrownUpLockout.h"
#include "game/PieceOutlines.h"
#include "game/Puzzle.h"

#include <QHash>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class GrownUpsGate;
class ChildPuzzleWindow;
class GrownUpsWindow;

class GameWindow : public GameWindowDesign, private PuzzleEvents, private PictureShelf {
public:
    // The game's files lie where `files` says; it is drawn at `zoom`; the
    // level is kept by `store`, by the progress file when there is none.
    GameWindow(const progress::GameFiles &files, platform::Zoom zoom, LevelStore *store = nullptr);
    // A window made anew at `zoom` when the screen changed under `before`:
    // shown, it goes on with the game `before` shows, as it stands (the
    // phase, the pieces where they lie, the clock, the pictures on offer),
    // on a table of its own size. `before` is left to be unloaded.
    GameWindow(GameWindow &before, platform::Zoom zoom);
    ~GameWindow() override;

    // Whether another window could go on with the game now: no piece is in
    // hand, and no message, dialog, work aside or grown-ups' window stands
    // over the game.
    bool canGoOnInAnother() const;

    // The game as it stands, for whatever shows or checks it.
    const Puzzle &puzzle() const { return m_puzzle; }

    // Choosing a mode, starting over, leaving.
    void chooseAdultMode();
    void chooseChildMode();
    void restart();
    void quit();

    // A thumbnail clicked: that picture is cut into pieces on the board.
    void choosePicture(const PictureId &picture);
    // The child's puzzle of this run, whatever the grown-up's corner keeps:
    // from the command line.
    void setChildPuzzleForThisRun(std::optional<int> grid, std::optional<PieceShape> shape);

    // "スタート": the pieces are thrown about, from `seed`, and the clock runs.
    void start(float seed);
    // Where the button's Start takes its seed: the time of day.
    std::function<float()> seedForStart;
    // Where a jigsaw cut takes the seed of its tabs: the time of day.
    std::function<float()> seedForShapes;

    // A piece taken up, carried and let go; x and y are where the pointer
    // is on the piece.
    void pickUp(int piece, platform::Twips x, platform::Twips y);
    void carry(int piece, platform::Twips x, platform::Twips y);
    void drop(int piece);

    // A key on a piece: taken up, stepped over the board, let go, put back;
    // or the walk to the next loose piece. True when the key was used.
    bool pieceKey(int piece, platform::Key key);

    // Once a second while the clock runs.
    void tick();

    // The guide: the chosen picture laid faintly on the board under the
    // pieces, in the child's game only. Off until switched on.
    void setGuide(bool on);
    bool guide() const { return m_guide; }

    // Sound on or off: the speaker button, or the M key.
    void toggleSound();
    SoundSwitch &soundSwitch() { return m_soundSwitch; }

    // The next page of thumbnails: the seven, then the family's own, seven
    // to a page.
    void turnPage();
    // The corner's button held long enough: the question only a grown-up
    // answers, drawn from `seed`; the right answer opens the corner. None
    // while a wrong answer's wait lasts.
    void askForGrownUp(float seed);
    // Where the held button's question takes its seed: the time of day.
    std::function<float()> seedForGrownUpQuestion;
    // The question, once it has been asked.
    GrownUpsGate *grownUpsGate() const { return m_gate.get(); }
    // The grown-ups' corner, where a parent adds and removes the family's
    // pictures; its button opens it only when held and the question is
    // answered.
    void openGrownUpsCorner();
    // Photos a parent hands the game, dropped on it or named on the command
    // line: added to the family's pictures, and shown in the corner.
    void addFamilyPhotos(const QStringList &paths);
    // The corner, once it has been opened.
    GrownUpsWindow *grownUpsCorner() const { return m_grownUps.get(); }
    // The child's puzzle settings, once opened from the corner.
    ChildPuzzleWindow *childPuzzleSettings() const { return m_childPuzzleWindow.get(); }

protected:
    void onLoad() override;
    void onShown() override;
    void onClose() override;
    void onKeyPress(int character) override;
    void onFilesDropped(const QStringList &paths) override;
    bool onTabFromNowhere(bool forward) override;

private:
    // What the puzzle tells as it happens.
    void phaseChanged(Phase phase) override;
    void pictureCut(const PictureId &picture) override;
    void pictureUnreadable(const PictureId &picture) override;
    void levelUnreadable(const progress::LevelRead &read) override;
    void levelNotSaved(const progress::LevelWrite &write) override;
    void pieceTakenUp(int piece) override;
    void pieceMoved(int piece) override;
    void pieceSnapped(int piece) override;
    void pieceSettled(int piece) override;
    void timeUp() override;
    void finished(bool levelUp) override;

    // The chosen picture, read from its file.
    bool fetch(const PictureId &picture) override;

    // Showing what the puzzle says.
    void showControls();
    void showChosenPicture();
    void showJigsawPiece(int piece, const PieceOutlines &outlines);
    void showPictureGuide();
    void removePieces();
    void showPieceName(int piece);
    void focusLoosePiece(int piece);
    bool leadFocusOn();
    void pieceFocused(int piece);
    void guideKeyboardFocus();
    void drawBoardGrid();
    void drawCellShapes(const PieceOutlines &outlines);
    QString picturePath(const PictureId &picture) const;
    void refreshFamilyPictures();
    void showThumbnails();
    GrownUpsWindow &grownUps();
    void openChildPuzzleSettings();
    void showChildPuzzleChoice();
    void showGuide();
    platform::Picture familyThumbnail(const QString &id);
    // A message over the game, which waits until it is closed.
    void showMessageOverGame(const QString &text);
    void wire();
    void goOn();

    // The game itself and where it keeps what it keeps: a window made anew
    // goes on with it.
    struct Play {
        Play(const progress::GameFiles &files, LevelStore *store, PuzzleEvents &events, PictureShelf *shelf)
            : progressFile(files)
            , childPuzzles(files)
            , puzzle(store ? *store : progressFile, events, shelf, &childPuzzles)
        {
        }
        ProgressFileStore progressFile;
        KeptChildPuzzles childPuzzles;
        Puzzle puzzle;
    };
    // What a window made anew takes over from the one it replaces.
    struct GoingOn {
        platform::Picture picture; // the one chosen last, as the other window fetched it
        bool boardShown = true;    // the parents' notice, until a picture is chosen
        bool soundOn = true;
        bool keyboardFocus = false;
        int focusedPiece = 0;
    };

    progress::GameFiles m_files;
    std::shared_ptr<Play> m_play;
    SoundSwitch m_soundSwitch;
    Puzzle &m_puzzle;
    std::optional<GoingOn> m_goingOn;
    album::FamilyAlbum m_album;
    QHash<QString, platform::Picture> m_familyThumbnailPictures;
    platform::Picture m_fetched; // the picture chosen last, fitted to the board
    // Where each piece's box lies from its cell's top left corner: a
    // jigsaw piece's tabs stick out of its cell.
    std::vector<platform::TwipsPoint> m_boxOffsets;
    bool m_guide = false;
    bool m_focusToGuide = false;
    bool m_closing = false; // being destroyed
    std::array<QString, rules::pictureCount + 1> m_slotPictures; // what each family thumbnail shows
    std::unique_ptr<GrownUpsWindow> m_grownUps;
    std::unique_ptr<ChildPuzzleWindow> m_childPuzzleWindow;
    // The wait after wrong answers to the gate's question, for this run.
    GrownUpLockout m_grownUpLockout;
    std::unique_ptr<GrownUpsGate> m_gate;
};
