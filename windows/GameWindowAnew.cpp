// A game window made anew when the screen it stood on changed (a monitor
// unplugged, the desktop's resolution or scale changed): drawn at the zoom
// the screen takes now, it goes on with the game as it stands. The game
// itself goes over whole; the window takes over what it showed.
#include "GameWindow.h"
#include "ChildPuzzleWindow.h"
#include "GrownUpsGate.h"
#include "GrownUpsWindow.h"
#include "platform/InputGate.h"

using namespace platform;

GameWindow::GameWindow(GameWindow &before, Zoom zoom)
    : GameWindowDesign(zoom)
    , m_files(before.m_files)
    , m_play(before.m_play)
    , m_puzzle(m_play->puzzle)
    , m_album(m_files.familyPicturesFolder(), album::HeifReader(m_files.pluginsFolder()))
{
    seedForStart = before.seedForStart;
    seedForShapes = before.seedForShapes;
    seedForGrownUpQuestion = before.seedForGrownUpQuestion;
    m_guide = before.m_guide;
    m_familyThumbnailPictures = before.m_familyThumbnailPictures;
    wire();

    GoingOn going;
    going.picture = before.m_fetched;
    going.boardShown = before.board.isVisible();
    going.soundOn = before.m_soundSwitch.isOn();
    going.keyboardFocus = before.focusFromKeyboard();
    for (const Integer i : before.pieces.indexes())
        if (i != 0 && before.pieces[i].hasFocus())
            going.focusedPiece = i;
    m_goingOn = going;

    // The game's seconds are counted here from now on, and what happens
    // in it is shown here.
    before.clockTimer.setEnabled(false);
    m_puzzle.tellTo(*this, this);
}

bool GameWindow::canGoOnInAnother() const
{
    return isLoaded() && gate().isOpen() && !m_puzzle.paused() && m_puzzle.carried() == 0;
}

// Loaded on a table of its own size (the pieces that no longer lie on it
// came back onto it): the game shows as it stood.
void GameWindow::goOn()
{
    const GoingOn &going = *m_goingOn;
    m_soundSwitch.restore();
    if (m_soundSwitch.isOn() != going.soundOn)
        m_soundSwitch.toggle();
    // The chosen picture read again, as sharp as this zoom wants; as the
    // other window had it if it cannot be read now.
    if (!going.picture.isNull() && (m_puzzle.chosenPicture() == 0 || !fetch(m_puzzle.chosenPicture())))
        m_fetched = going.picture;
    if (!m_fetched.isNull()) {
        board.setPicture(m_fetched);
        preview.setPicture(m_fetched);
    }
    board.setVisible(going.boardShown);
    if (m_puzzle.pieceCount() > 0) {
        showChosenPicture();
        for (int i = 1; i <= m_puzzle.pieceCount(); ++i)
            if (m_puzzle.piece(i).home)
                pieces[Integer(i)].sendToBack();
    }
    showControls();
}

// A keyboard or switch player finds the focus where it was: on the same
// loose piece, else on what the game asks for next.
void GameWindow::onShown()
{
    if (!m_goingOn)
        return;
    const GoingOn going = *m_goingOn;
    m_goingOn.reset();
    if (!going.keyboardFocus)
        return;
    if (m_puzzle.isLoose(going.focusedPiece))
        focusLoosePiece(going.focusedPiece);
    else
        leadFocusOn();
}
