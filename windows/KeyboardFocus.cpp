// The game by keys: a piece taken up, stepped and let go, the walk over the
// loose pieces, and the focus led on to what the game asks for next.
#include "GameWindow.h"

using namespace platform;

// Space or Enter takes a piece up and lets it go, the arrows and Tab step
// it over the board, Escape puts it back; with none in hand the arrows
// walk the loose pieces.
bool GameWindow::pieceKey(int piece, Key key)
{
    const bool held = m_puzzle.carried() == piece;
    const bool none = m_puzzle.carried() == 0;
    switch (key) {
    case Key::Activate:
        if (held) {
            drop(piece);
            // Home now: on to the next loose piece, or to what leads on.
            if (m_puzzle.piece(piece).fixed)
                focusLoosePiece(m_puzzle.loosePieceAfter(piece, true));
        } else if (none) {
            m_puzzle.takeUpOverCell(piece);
        }
        return true;
    case Key::Cancel:
        if (!held)
            return false;
        m_puzzle.putBack();
        return true;
    case Key::Next:
    case Key::Previous:
        if (!held)
            return false; // Tab walks on as everywhere
        m_puzzle.stepCarried(key == Key::Next ? Step::Next : Step::Previous);
        return true;
    case Key::Left:
    case Key::Right:
    case Key::Up:
    case Key::Down:
        if (held)
            m_puzzle.stepCarried(key == Key::Left ? Step::Left : key == Key::Right ? Step::Right
                                 : key == Key::Up ? Step::Up : Step::Down);
        else if (none)
            focusLoosePiece(m_puzzle.loosePieceAfter(piece, key == Key::Right || key == Key::Down));
        return true;
    }
    return false;
}

// Once the window shows the new phase, the keyboard's focus is led on.
void GameWindow::phaseChanged(Phase)
{
    m_focusToGuide = true;
}

// A keyboard or switch player is taken on to what the game now asks for:
// a picture, Start, a loose piece, the restart, a mode. A mouse player's
// focus stays where it is, ringless.
void GameWindow::guideKeyboardFocus()
{
    if (focusFromKeyboard())
        leadFocusOn();
}

// What the game asks for next takes the focus; false when nothing can.
bool GameWindow::leadFocusOn()
{
    switch (m_puzzle.phase()) {
    case Phase::ChoosingMode:
        adultButton.setFocus();
        return adultButton.hasFocus();
    case Phase::ChoosingPicture:
        for (Control *candidate : {static_cast<Control *>(&thumbnails[1]), static_cast<Control *>(&familyThumbnails[1]),
                                   static_cast<Control *>(&pageButton)})
            if (candidate->isVisible() && candidate->takesFocus()) {
                candidate->setFocus();
                return candidate->hasFocus();
            }
        return false;
    case Phase::LaidOut:
        startButton.setFocus();
        return startButton.hasFocus();
    case Phase::Playing:
        focusLoosePiece(m_puzzle.loosePieceAfter(m_puzzle.pieceCount(), true));
        return true;
    case Phase::Ended:
        restartButton.setFocus();
        return restartButton.hasFocus();
    }
    return false;
}

// A Tab after a click on the window, where no control has the focus, goes
// to what the game asks for next: never to "おわり", which would end it.
bool GameWindow::onTabFromNowhere(bool)
{
    return leadFocusOn();
}

// The piece the keyboard is on lies above the others, so its ring shows
// whole; never over the sound switch.
void GameWindow::pieceFocused(int piece)
{
    if (!m_puzzle.isLoose(piece))
        return;
    m_puzzle.bringAbove(piece);
    pieces[Integer(piece)].bringToFront();
    soundButton.bringToFront();
}

// The loose piece the walk came to; with none left, whatever leads on.
void GameWindow::focusLoosePiece(int piece)
{
    if (piece != 0 && pieces.exists(Integer(piece)) && pieces[Integer(piece)].takesFocus()) {
        pieces[Integer(piece)].setFocus();
        return;
    }
    if (restartButton.isEnabled())
        restartButton.setFocus();
}

