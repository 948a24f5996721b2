#pragma once
// Laying out a puzzle and handling its pieces, as several tests of play do.
#include "windows/GameWindow.h"
#include "support/Harness.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <vector>

// A place on the board, in twips.
struct Spot {
    platform::Twips x, y;
};

inline int piecesOf(bool child)
{
    return child ? 9 : 25;
}

// Where each piece lies right after the picture choice: its home cell.
// Indexes 1 ... N; index 0 is unused.
inline std::vector<Spot> homesOf(GameWindow &g, bool child)
{
    std::vector<Spot> homes(piecesOf(child) + 1, Spot{0, 0});
    for (int i = 1; i <= piecesOf(child); ++i)
        homes[i] = {g.pieces[platform::Integer(i)].left(), g.pieces[platform::Integer(i)].top()};
    return homes;
}

// Choose the mode and a picture: the pieces lie on their home cells.
// Returns where each piece lies then.
inline std::vector<Spot> layOut(GameWindow &g, bool child, platform::Integer picture = 1)
{
    if (child)
        g.chooseChildMode();
    else
        g.chooseAdultMode();
    g.choosePicture(picture);
    return homesOf(g, child);
}

// Take piece i up where its top left corner is, carry it until that corner
// lies at `to` and let go, through the same handlers the mouse and a
// finger use. Pieces move only after Start.
inline void carryPieceTo(GameWindow &g, int i, Spot to)
{
    const Piece &piece = g.puzzle().piece(i);
    g.pickUp(i, 0, 0);
    g.carry(i, to.x - piece.left, to.y - piece.top);
    g.drop(i);
}

// Every piece carried onto its home cell, first to last: after Start, the
// last one finishes the puzzle.
inline void carryEveryPieceHome(GameWindow &g, const std::vector<Spot> &homes)
{
    for (std::size_t i = 1; i < homes.size(); ++i)
        carryPieceTo(g, int(i), homes[i]);
}

// The seed the tests' Starts throw the pieces with, unless a test says otherwise.
constexpr float TestSeed = 43210.5f;

// Where piece i lies when it is home.
inline Spot homeOf(const GameWindow &g, int i)
{
    const Piece &piece = g.puzzle().piece(i);
    return {platform::Twips(piece.homeLeft), platform::Twips(piece.homeTop)};
}

// Start unless it has been pressed, then every free piece carried onto
// its home cell and let go there, as a player finishes a puzzle.
inline void finishPuzzle(GameWindow &g)
{
    if (g.startButton.isEnabled())
        g.start(TestSeed);
    for (int i = 1; i <= g.puzzle().pieceCount(); ++i)
        if (!g.puzzle().piece(i).fixed)
            carryPieceTo(g, i, homeOf(g, i));
}

// Press and release on a piece without moving it.
inline void clickPiece(GameWindow &g, int i)
{
    g.pickUp(i, 0, 0);
    g.drop(i);
}

// A move with the button held, the pointer at `local` pixels from the
// piece's top left corner; outside the piece too, since the piece that got
// the press keeps getting the mouse.
inline void moveHeld(QWidget *piece, QPoint local, Qt::MouseButtons held = Qt::LeftButton)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(local), QPointF(piece->mapTo(piece->window(), local)),
                     QPointF(piece->mapToGlobal(local)), Qt::NoButton, held, Qt::NoModifier);
    QApplication::sendEvent(piece, &move);
}
