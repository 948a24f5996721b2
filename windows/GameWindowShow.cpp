// Showing what the puzzle says: which controls lead on, the clock and the
// result, the pieces and the board's grid.
#include "GameWindow.h"
#include "platform/Color.h"

#include <QCoreApplication>

using namespace platform;

namespace {
void showText(Label &label, const QString &text)
{
    if (label.text() != text)
        label.setText(text);
}

QString clockText(const ClockDisplay &display)
{
    switch (display.kind) {
    case ClockDisplay::Kind::Caption: return GameWindowDesign::tr("残り時間");
    case ClockDisplay::Kind::Blank: return QString();
    case ClockDisplay::Kind::Seconds: return QString::number(display.seconds);
    case ClockDisplay::Kind::LevelUp: return GameWindowDesign::tr("レベルUP");
    }
    return QString();
}

QString resultText(const Result &result)
{
    switch (result.kind) {
    case Result::Kind::None: return QString();
    case Result::Kind::Cleared: return GameWindowDesign::tr("クリア！%1秒").arg(result.shown.seconds);
    case Result::Kind::Done: return GameWindowDesign::tr("できた！%1秒").arg(clockText(result.shown));
    }
    return QString();
}
} // namespace

void GameWindow::showControls()
{
    // What can take the focus first, so a button switched off while it has
    // the focus hands it on to what leads on.
    showThumbnails();
    adultButton.setEnabled(m_puzzle.canChooseMode(Mode::Adult));
    childButton.setEnabled(m_puzzle.canChooseMode(Mode::Child));
    startButton.setEnabled(m_puzzle.canStart());
    restartButton.setEnabled(m_puzzle.canRestart());
    // Tab walks the loose pieces while the game is played.
    for (int i = 1; i <= m_puzzle.pieceCount() && pieces.exists(Integer(i)); ++i) {
        const bool loose = m_puzzle.isLoose(i);
        PictureBox &box = pieces[Integer(i)];
        if (box.takesFocus() != loose)
            box.setTakesFocus(loose);
    }
    showPictureGuide();
    showText(clockLabel, clockText(m_puzzle.clockDisplay()));
    showText(resultLabel, resultText(m_puzzle.result()));
    // Enabling the timer starts a fresh second: only when it changes.
    if (clockTimer.isEnabled() != m_puzzle.clockRunning())
        clockTimer.setEnabled(m_puzzle.clockRunning());
    if (m_focusToGuide) {
        m_focusToGuide = false;
        guideKeyboardFocus();
    }
}

// The board gives way to the picture's pieces, each on its home cell, with
// the grid under them; the preview shows the picture whole.
void GameWindow::pictureCut(const PictureId &)
{
    showChosenPicture();
}

void GameWindow::showChosenPicture()
{
    const Picture &picture = m_fetched;
    board.setPicture(picture);
    board.setVisible(false);
    preview.setPicture(picture);
    const PieceOutlines &outlines = m_puzzle.outlines();
    m_boxOffsets.assign(std::size_t(m_puzzle.pieceCount()) + 1, TwipsPoint{});
    for (int i = 1; i <= m_puzzle.pieceCount(); ++i) {
        const Piece &piece = m_puzzle.piece(i);
        pieces.load(Integer(i));
        if (outlines.shape() == PieceShape::Jigsaw) {
            showJigsawPiece(i, outlines);
        } else {
            PictureBox &box = pieces[Integer(i)];
            box.setHeight(piece.cell.height);
            box.setWidth(piece.cell.width);
            box.setVisible(true);
            box.move(piece.left, piece.top);
            box.paintPicture(picture, piece.cell, {0, 0, piece.cell.width, piece.cell.height});
        }
        showPieceName(i);
    }
    // A kept puzzle's pile as it lay, under the sound switch, where they may lie.
    for (const int i : m_puzzle.looseFromBeneath())
        pieces[Integer(i)].bringToFront();
    soundButton.bringToFront();
    // Last of all, in their own order.
    const Control *previous = &grownUpsButton;
    for (int i = 1; i <= m_puzzle.pieceCount(); ++i) {
        setTabOrder({previous, &pieces[Integer(i)]});
        previous = &pieces[Integer(i)];
    }
    if (outlines.shape() == PieceShape::Jigsaw)
        drawCellShapes(outlines);
    else
        drawBoardGrid();
    clearUnderlay(); // a new picture: the guide shows it
    showPictureGuide();
}

void GameWindow::removePieces()
{
    for (const Integer i : pieces.indexes())
        if (i != 0)
            pieces.unload(i);
}

// The white grid of the board's cells, on the window's surface under the
// pieces: once they are thrown about it shows where each row and column goes.
void GameWindow::drawBoardGrid()
{
    const Color white = rgb(255, 255, 255);
    const int piecesPerSide = m_puzzle.modeRules().piecesPerSide;
    const std::vector<Integer> rows = rules::cellEdges(rules::boardSize, piecesPerSide);
    const std::vector<Integer> columns = rules::cellEdges(rules::boardSize, piecesPerSide);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        drawLine(rules::boardLeft, toInteger(rules::boardTop + rows[k]), rules::boardLeft + rules::boardSize,
                 toInteger(rules::boardTop + rows[k]), white);
        drawLine(toInteger(rules::boardLeft + columns[k]), rules::boardTop, toInteger(rules::boardLeft + columns[k]),
                 rules::boardTop + rules::boardSize, white);
    }
}

// Which piece it is and whether it is home, for a screen reader or a
// switch-scanning tool.
void GameWindow::showPieceName(int piece)
{
    const QString name = m_puzzle.piece(piece).home
                             ? QCoreApplication::translate("GameWindow", "かけら %1 (ぴったり)").arg(piece)
                             : QCoreApplication::translate("GameWindow", "かけら %1").arg(piece);
    pieces[Integer(piece)].setAccessibleName(name);
}

void GameWindow::pieceMoved(int piece)
{
    if (!pieces.exists(Integer(piece)))
        return; // moved before its box is made: it is placed when made
    const Piece &moved = m_puzzle.piece(piece);
    const TwipsPoint offset = std::size_t(piece) < m_boxOffsets.size() ? m_boxOffsets[std::size_t(piece)] : TwipsPoint{};
    pieces[Integer(piece)].move(Twips(moved.left + offset.x), Twips(moved.top + offset.y));
}
