// Carrying pieces: once the game has started, a free piece follows the
// pointer and snaps home when it is let go close enough to its own cell;
// the last one home finishes the picture.
#include "Puzzle.h"

#include <algorithm>
#include <cmath>

using namespace platform;

void Puzzle::takeUp(int piece, Twips x, Twips y)
{
    // Before Start the pieces lie as the picture: a click must not "solve" it.
    if (m_phase != Phase::Playing || m_pieces[piece].fixed)
        return;
    m_carried = piece;
    m_grabX = x;
    m_grabY = y;
    m_events.pieceTakenUp(piece);
}

void Puzzle::carry(int piece, Twips x, Twips y)
{
    if (m_carried == 0)
        return;
    // The point taken hold of stays under the pointer.
    Piece &moved = m_pieces[piece];
    moved.left = (x - m_grabX) + moved.left;
    moved.top = (y - m_grabY) + moved.top;
    m_events.pieceMoved(piece);
}

void Puzzle::drop(int piece)
{
    Piece &dropped = m_pieces[piece];
    if (m_carried != 0 && !dropped.fixed) {
        const Twips tolerance = modeRules().snapTolerance;
        // Snap when both distances are under the tolerance.
        if (std::fabs(dropped.left - Twips(dropped.homeLeft)) < tolerance
            && std::fabs(dropped.top - Twips(dropped.homeTop)) < tolerance) {
            dropped.left = dropped.homeLeft;
            dropped.top = dropped.homeTop;
            dropped.home = true;
            dropped.fixed = true;
            ++m_piecesHome;
            m_events.pieceSnapped(piece);
        } else {
            keepWithinReach(dropped);
            m_events.pieceMoved(piece);
        }
        m_carried = 0;
    }
    checkCompletion();
}

// A piece let go over the title bar, past the window's edge or on the
// button column would be lost, or hide a button: it comes back to the
// nearest place on the board's side of the window.
void Puzzle::keepWithinReach(Piece &piece)
{
    const Twips right = std::max<Twips>(0, m_reachRight - piece.cell.width);
    const Twips bottom = std::max<Twips>(0, m_reachBottom - piece.cell.height);
    piece.left = std::clamp(piece.left, Twips(0), right);
    piece.top = std::clamp(piece.top, Twips(0), bottom);
}

// The last piece home: the result, and a level-up for the newest picture.
void Puzzle::checkCompletion()
{
    if (m_pieceCount == 0 || m_piecesHome != m_pieceCount)
        return;

    const bool wasPlaying = m_phase == Phase::Playing;
    bool levelUp = false;
    if (m_mode == Mode::Adult) {
        // Finishing the newest picture offered unlocks the next one.
        if (m_chosenPicture == level() + 1) {
            m_level.raise();
            m_clockDisplay = {ClockDisplay::Kind::LevelUp, 0};
            levelUp = true;
        }
        m_result = {Result::Kind::Cleared, {ClockDisplay::Kind::Seconds, m_clock.nextValue()}};
    } else {
        m_result = {Result::Kind::Done, m_clockDisplay};
    }
    endGame();
    // Once, as the last piece goes home; a later click on a piece only
    // repeats the result.
    if (wasPlaying)
        m_events.finished(levelUp);
}
