// The guide: as a wooden puzzle for small children prints its picture in
// the tray, the chosen picture lies faintly on the board's cells, under the
// pieces and the cells' lines. Only in the child's game, and only when on.
#include "GameWindow.h"

using namespace platform;

namespace {
// Faint over the board's black: a child sees where the cat's ear goes, and
// still tells a piece from the tray.
constexpr double GuideOpacity = 0.28;
} // namespace

void GameWindow::setGuide(bool on)
{
    m_guide = on;
    showPictureGuide();
}

void GameWindow::showPictureGuide()
{
    const bool shown = m_guide && m_puzzle.mode() == Mode::Child && m_puzzle.pieceCount() > 0 && !m_fetched.isNull();
    if (!shown) {
        clearUnderlay();
        return;
    }
    if (hasUnderlay())
        return;
    const TwipsRect cells{0, 0, rules::boardSize, rules::boardSize};
    setUnderlay(m_fetched, cells, {rules::boardLeft, rules::boardTop, rules::boardSize, rules::boardSize},
                GuideOpacity);
}

// As the grown-up set it in the corner.
void GameWindow::showGuide()
{
    setGuide(m_puzzle.childPuzzleChoice().guide);
}
