/*
 * Builds a borderless modal form, lays out its labels and buttons in rows, and lets a grown-up
 * edit the puzzle's child-puzzle choice. Every setting button except the "back" button goes
 * through change(), which copies the current choice, edits the copy, stores it back on the puzzle,
 * redraws and then calls onChanged. refresh() is the only place that writes texts and enabled
 * states from the stored choice, and onLoad runs it so the form opens showing the current values.
 */
#include "ChildPuzzleWindow.h"
#include "game/ChildPuzzleRules.h"
#include "platform/Color.h"

#include <algorithm>

using namespace platform;

namespace {
const QString Gothic = QStringLiteral("ＭＳ Ｐゴシック");

// Row layout in twips: a row's button top is rowTop + row * rowStep, so row 2 starts at 900 + 2 *
// 750 = 2400.
constexpr Twips rowTop = 900;
constexpr Twips rowStep = 750;
constexpr Twips labelLeft = 300;
constexpr Twips labelWidth = 2600;
constexpr Twips controlsLeft = 3000;

void designLabel(Label &label, const QString &text, int row, Color color = rgb(255, 255, 255))
{
    // The label sits 90 twips below its row's button top, so its 330-high text sits inside the
    // 500-high button's band; row 1 gives 900 + 750 + 90 = 1740.
    label.setGeometry(labelLeft, rowTop + row * rowStep + 90, labelWidth, 330);
    label.setTransparent(true);
    label.setForeColor(color);
    label.setFont({Gothic, 12, false});
    label.setText(text);
}

void designButton(CommandButton &button, Twips left, int row, Twips width)
{
    button.setGeometry(left, rowTop + row * rowStep, width, 500);
    button.setFont({Gothic, 14.25, false});
}

void designValue(Label &label, int row)
{
    // The value fills the gap between the minus button (3000 to 3600) and the plus button at 5400,
    // spanning 3700 to 5300.
    label.setGeometry(controlsLeft + 700, rowTop + row * rowStep + 60, 1600, 400);
    label.setTransparent(true);
    label.setForeColor(rgb(255, 230, 150));
    label.setFont({Gothic, 14.25, true});
    label.setAlignment(Label::Alignment::Center);
}

// One size up or down among those the game plays.
int stepped(int grid, int by)
{
    // Clamping makes a step past either end return the end itself; at largestGrid, +1 leaves the
    // value unchanged.
    return std::clamp(grid + by, rules::childPuzzle::smallestGrid, rules::childPuzzle::largestGrid);
}
} // namespace

ChildPuzzleWindow::ChildPuzzleWindow(Zoom zoom, Puzzle &puzzle, std::function<void()> onChanged)
    : ModalForm(zoom)
    , m_puzzle(puzzle)
    , m_onChanged(std::move(onChanged))
{
    setFrameStyle(Frame::NoTitleBar);
    setTitle(tr("こどもの パズル"));
    setBackColor(rgb(0, 0, 0));
    setWidth(6600);
    setHeight(6300);
    const Color edge = rgb(128, 128, 128);
    drawLine(0, 0, 6585, 0, edge);
    drawLine(0, 6285, 6585, 6285, edge);
    drawLine(0, 0, 0, 6285, edge);
    drawLine(6585, 0, 6585, 6300, edge);

    titleLabel.setGeometry(300, 210, 6000, 405);
    titleLabel.setTransparent(true);
    titleLabel.setForeColor(rgb(255, 255, 255));
    titleLabel.setFont({Gothic, 18, true});
    titleLabel.setText(tr("こどもの パズル"));

    designLabel(piecesLabel, tr("かけらの かず"), 0);
    designButton(fewerButton, controlsLeft, 0, 600);
    fewerButton.setText(QStringLiteral("−"));
    fewerButton.setAccessibleName(tr("かけらを へらす"));
    // The edit runs on a copy inside change(), so the puzzle sees only the finished choice.
    fewerButton.onClick = [this] { change([](auto &c) { c.grid = stepped(c.grid, -1); }); };
    designValue(piecesValue, 0);
    designButton(moreButton, controlsLeft + 2400, 0, 600);
    moreButton.setText(QStringLiteral("+"));
    moreButton.setAccessibleName(tr("かけらを ふやす"));
    moreButton.onClick = [this] { change([](auto &c) { c.grid = stepped(c.grid, +1); }); };

    designLabel(growsLabel, tr("じぶんで ふえる"), 1);
    designButton(growsButton, controlsLeft, 1, 3000);
    growsButton.onClick = [this] { change([](auto &c) { c.grows = !c.grows; }); };

    designLabel(largestLabel, tr("いちばん おおきく"), 2);
    designButton(smallerButton, controlsLeft, 2, 600);
    smallerButton.setText(QStringLiteral("−"));
    smallerButton.setAccessibleName(tr("いちばん おおきい かずを へらす"));
    smallerButton.onClick = [this] { change([](auto &c) { c.growth.largest = stepped(c.growth.largest, -1); }); };
    designValue(largestValue, 2);
    designButton(largerButton, controlsLeft + 2400, 2, 600);
    largerButton.setText(QStringLiteral("+"));
    largerButton.setAccessibleName(tr("いちばん おおきい かずを ふやす"));
    largerButton.onClick = [this] { change([](auto &c) { c.growth.largest = stepped(c.growth.largest, +1); }); };

    // This label is wider than designLabel's, for the longer status line, and at 300 + 4200 = 4500
    // it ends before backButton at 4700.
    growthLabel.setGeometry(labelLeft, rowTop + 3 * rowStep + 90, 4200, 330);
    growthLabel.setTransparent(true);
    growthLabel.setForeColor(rgb(192, 192, 192));
    growthLabel.setFont({Gothic, 12, false});
    designButton(backButton, 4700, 3, 1600);
    backButton.setText(tr("はじめから"));
    backButton.setAccessibleName(tr("じぶんで ふえるのを はじめから"));
    // This bypasses change(), so it refreshes but never calls onChanged.
    backButton.onClick = [this] {
        m_puzzle.setChildPuzzleGrowthBack();
        refresh();
    };

    designLabel(shapeLabel, tr("かたち"), 4);
    designButton(shapeButton, controlsLeft, 4, 3000);
    shapeButton.onClick = [this] {
        // Any shape other than Square becomes Square, and Square becomes Jigsaw.
        change([](auto &c) { c.shape = c.shape == PieceShape::Square ? PieceShape::Jigsaw : PieceShape::Square; });
    };

    designLabel(guideLabel, tr("おてほん（うすく えを しく）"), 5);
    designButton(guideButton, controlsLeft, 5, 3000);
    guideButton.onClick = [this] { change([](auto &c) { c.guide = !c.guide; }); };

    notKeptLabel.setGeometry(labelLeft, 5180, 6000, 330); // between the last row and "とじる"
    notKeptLabel.setTransparent(true);
    notKeptLabel.setForeColor(rgb(255, 230, 150));
    notKeptLabel.setFont({Gothic, 12, false});

    closeButton.setGeometry(2550, 5550, 1500, 500);
    closeButton.setFont({Gothic, 14.25, false});
    closeButton.setText(tr("とじる"));
    closeButton.onClick = [this] { unload(); };

    // Only buttons take the tab; the labels are skipped.
    setTabOrder({&fewerButton, &moreButton, &growsButton, &smallerButton, &largerButton, &backButton, &shapeButton,
                 &guideButton, &closeButton});
}

void ChildPuzzleWindow::onLoad()
{
    refresh();
}

void ChildPuzzleWindow::onKeyPress(int character)
{
    // 27 is Escape, which closes the form as the close button does.
    if (character == 27)
        unload();
}

void ChildPuzzleWindow::change(const std::function<void(progress::ChildPuzzleChoice &)> &how)
{
    // refresh() runs after the setter so notKeptLabel shows whether that store succeeded.
    progress::ChildPuzzleChoice choice = m_puzzle.childPuzzleChoice();
    how(choice);
    m_puzzle.setChildPuzzleChoice(choice);
    refresh();
    // An empty callback is skipped.
    if (m_onChanged)
        m_onChanged();
}

void ChildPuzzleWindow::refresh()
{
    const progress::ChildPuzzleChoice &choice = m_puzzle.childPuzzleChoice();
    // The count is the grid size squared, so grid 4 shows 16 pieces.
    const auto pieces = [](int grid) { return tr("%1 こ").arg(grid * grid); };
    piecesValue.setText(pieces(choice.grid));
    // The size buttons work only when the puzzle is not growing, and the largest-size buttons only
    // when it is, so one pair is active at a time. A button at its bound is disabled, matching
    // stepped()'s clamp.
    fewerButton.setEnabled(!choice.grows && choice.grid > rules::childPuzzle::smallestGrid);
    moreButton.setEnabled(!choice.grows && choice.grid < rules::childPuzzle::largestGrid);
    growsButton.setText(choice.grows ? tr("する") : tr("しない"));
    largestValue.setText(pieces(choice.growth.largest));
    smallerButton.setEnabled(choice.grows && choice.growth.largest > rules::childPuzzle::smallestGrid);
    largerButton.setEnabled(choice.grows && choice.growth.largest < rules::childPuzzle::largestGrid);
    // Shows the current size and the run of finished puzzles out of finishedToGrow; it is blank
    // when the puzzle is not growing.
    growthLabel.setText(choice.grows ? tr("いま %1・つづけて できた かず %2 / %3")
                                           .arg(pieces(choice.growth.grid))
                                           .arg(choice.growth.finishedInARow)
                                           .arg(rules::childPuzzle::finishedToGrow)
                                     : QString());
    backButton.setEnabled(choice.grows);
    shapeButton.setText(choice.shape == PieceShape::Jigsaw ? tr("ジグソー") : tr("しかく"));
    guideButton.setText(choice.guide ? tr("あり") : tr("なし"));
    notKeptLabel.setText(m_puzzle.childPuzzleChoiceKept() ? QString() : tr("この せっていは ほぞん できませんでした。"));
}
