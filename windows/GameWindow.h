#pragma once
// The game window: it turns clicks, drags, keys and ticks into calls on the
// puzzle and shows what the puzzle says.
#include "GameWindowDesign.h"
#include "album/FamilyAlbum.h"
#include "game/Puzzle.h"

#include <QHash>
#include <array>
#include <functional>
#include <memory>

class GrownUpsWindow;

class GameWindow : public GameWindowDesign, private PuzzleEvents {
public:
    // The level is kept by `store`; by the progress file when there is none.
    explicit GameWindow(LevelStore *store = nullptr);
    ~GameWindow() override;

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

    // The next page of thumbnails: the seven, then the family's own, seven
    // to a page.
    void turnPage();
    // The grown-ups' corner, where a parent adds and removes the family's
    // pictures; held open by its button, a tap does nothing.
    void openGrownUpsCorner();
    // Photos a parent hands the game, dropped on it or named on the command
    // line: added to the family's pictures, and shown in the corner.
    void addFamilyPhotos(const QStringList &paths);
    // The corner, once it has been opened.
    GrownUpsWindow *grownUpsCorner() const { return m_grownUps.get(); }

protected:
    void onLoad() override;
    void onClose() override;
    void onKeyPress(int character) override;
    void onFilesDropped(const QStringList &paths) override;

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
    void guideKeyboardFocus();
    void drawBoardGrid();
    void restoreSoundChoice();
    void reportUnreadablePicture(int picture);
    QString picturePath(int picture) const;
    void refreshFamilyPictures();
    void showThumbnails();
    std::vector<int> pagesOnOffer() const;
    GrownUpsWindow &grownUps();
    platform::Picture familyThumbnail(const QString &id);

    ProgressFileStore m_progressFile;
    Puzzle m_puzzle;
    album::FamilyAlbum m_album;
    QStringList m_familyIds; // the family's pictures, in the order added
    QHash<QString, platform::Picture> m_familyThumbnailPictures;
    Phase m_phaseShown = Phase::ChoosingMode;
    int m_page = 0; // of thumbnails on show: 0 the seven, then the family's
    std::array<QString, rules::pictureCount + 1> m_slotPictures; // what each family thumbnail shows
    std::unique_ptr<GrownUpsWindow> m_grownUps;
};
