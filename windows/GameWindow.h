#pragma once
// The game window: it turns clicks, drags, keys and ticks into calls on the
// puzzle and shows what the puzzle says.
#include "GameWindowDesign.h"
#include "game/Puzzle.h"

#include <functional>

class GameWindow : public GameWindowDesign, private PuzzleEvents {
public:
    // The level is kept by `store`; by the progress file when there is none.
    explicit GameWindow(LevelStore *store = nullptr);

    // The game as it stands, for whatever shows or checks it.
    const Puzzle &puzzle() const { return m_puzzle; }

    // Choosing a mode, starting over, leaving.
    void chooseAdultMode();
    void chooseChildMode();
    void restart();
    void quit();

    // A thumbnail clicked: that picture is cut into pieces on the board.
    void choosePicture(int picture);

    // "スタート": the pieces are thrown about, from `seed`, and the clock runs.
    void start(float seed);
    // Where the button's Start takes its seed: the time of day.
    std::function<float()> seedForStart;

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

    // Sound on or off: the speaker button, or the M key.
    void toggleSound();

protected:
    void onLoad() override;
    void onClose() override;
    void onKeyPress(int character) override;

private:
    // What the puzzle tells as it happens.
    void levelUnreadable(const progress::LevelRead &read) override;
    void levelNotSaved(const progress::LevelWrite &write) override;
    void pieceTakenUp(int piece) override;
    void pieceMoved(int piece) override;
    void pieceSnapped(int piece) override;
    void timeUp() override;
    void finished(bool levelUp) override;

    // Showing what the puzzle says.
    void showControls();
    void showChosenPicture(const platform::Picture &picture);
    void removePieces();
    void showPieceName(int piece);
    void focusLoosePiece(int from, bool forward);
    void drawBoardGrid();
    void restoreSoundChoice();
    void reportUnreadablePicture(int picture);

    ProgressFileStore m_progressFile;
    Puzzle m_puzzle;
};
