#pragma once
// Laying out a puzzle and handling its pieces, as several tests of play do.
#include "game/Playgamen.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <vector>

// A place on the board, in twips.
struct Spot {
    platform::Single x, y;
};

inline int piecesOf(bool child)
{
    return child ? 9 : 25;
}

// Where each piece lies right after the picture choice: its home cell.
// Indexes 1 ... N; index 0 is unused.
inline std::vector<Spot> homesOf(playgamen &g, bool child)
{
    std::vector<Spot> homes(piecesOf(child) + 1, Spot{0, 0});
    for (int i = 1; i <= piecesOf(child); ++i)
        homes[i] = {g.Picture2(platform::Integer(i)).Left(), g.Picture2(platform::Integer(i)).Top()};
    return homes;
}

// Choose the mode and a picture: the pieces lie on their home cells.
// Returns where each piece lies then.
inline std::vector<Spot> layOut(playgamen &g, bool child, platform::Integer picture = 1)
{
    if (child)
        g.Command2_Click();
    else
        g.Command1_Click();
    g.Image1_Click(picture);
    return homesOf(g, child);
}

// Press and release on a piece without moving it.
inline void clickPiece(playgamen &g, platform::Integer i)
{
    g.Picture2_MouseDown(i, 1, 0, 0, 0);
    g.Picture2_MouseUp(i, 1, 0, 0, 0);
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
