#pragma once
// The game window's rules: one handler per thing the player does, in the
// order a game goes, sharing the state below.
#include "Clock.h"
#include "GameWindowDesign.h"
#include "Rules.h"
#include "platform/Table.h"

// Where a piece lies when it is on its home cell.
struct HomeCell {
    platform::Integer left = 0;
    platform::Integer top = 0;
};

class GameWindow : public GameWindowDesign {
public:
    GameWindow();

    // Choosing a mode, starting over, leaving.
    void chooseAdultMode();
    void chooseChildMode();
    void restart();
    void quit();

    // A thumbnail clicked: that picture is cut into pieces on the board.
    void choosePicture(platform::Integer picture);

    // "スタート": the pieces are thrown about and the clock runs.
    void start();

    // A piece taken up, carried and let go; x and y are where the pointer
    // is on the piece.
    void pickUp(platform::Integer piece, platform::Twips x, platform::Twips y);
    void carry(platform::Integer piece, platform::Twips x, platform::Twips y);
    void drop(platform::Integer piece);

    // Once a second while the clock runs.
    void tick();

    // Sound on or off: the speaker button, or the M key.
    void toggleSound();

protected:
    void onLoad() override;
    void onClose() override;
    void onKeyPress(int character) override;

private:
    void loadLevel();
    void raiseLevel();
    void saveLevel(bool tellFailure = true);
    void saveLevelNotYetSaved(bool tellFailure);
    void chooseMode(Mode chosen);
    void keepWithinReach(platform::PictureBox &box);
    void drawBoardGrid();
    void checkCompletion();
    void endGame();
    void celebrate(bool levelUp);
    void restoreSoundChoice();
    void reportUnreadablePicture(platform::Integer picture);
    const ModeRules &modeRules() const { return rules::of(mode); }

    Mode mode = Mode::Adult;
    bool choosingPicture = false; // from a mode choice until a picture is chosen
    platform::Integer chosenPicture = 0;
    // Fixed: snapped home, or frozen where it lay when the clock ended the game.
    platform::Table<bool, 1, rules::maxPieces> pieceFixed;
    platform::Table<HomeCell, 1, rules::maxPieces> pieceHome;
    platform::Integer piecesHome = 0; // snapped home this game
    bool carrying = false;
    platform::Twips grabX = 0; // where the carried piece was taken hold of
    platform::Twips grabY = 0;
    bool playing = false; // from Start until the game ends: only then do pieces move
    Clock clock;
    platform::Integer level = 0;       // pictures cleared in the adult mode
    platform::Integer levelEarned = 0; // the highest level this run has reached
    bool levelUnsaved = false;         // the file could not keep the level last earned

    friend class GameWindowProbe; // tests look at the state a player sees only in part
};
