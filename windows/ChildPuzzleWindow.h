#pragma once
// The child's puzzle as a grown-up sets it, from the grown-ups' corner: how
// many pieces (or a puzzle that grows by itself up to a largest size, with
// where it stands and a way back to the start), squares or jigsaw pieces,
// and the picture laid faintly on the board. Each press is kept at once;
// one that cannot be (a full disk) is said here.
#include "game/Puzzle.h"
#include "platform/CommandButton.h"
#include "platform/Label.h"
#include "platform/ModalForm.h"

#include <QCoreApplication>
#include <functional>

class ChildPuzzleWindow : public platform::ModalForm {
    Q_DECLARE_TR_FUNCTIONS(ChildPuzzleWindow)

public:
    // onChanged: a choice was made, and the game shows it (the guide).
    ChildPuzzleWindow(platform::Zoom zoom, Puzzle &puzzle, std::function<void()> onChanged);

    // The choice as the puzzle keeps it now.
    void refresh();

    platform::Label titleLabel{*this};
    platform::Label piecesLabel{*this};
    platform::CommandButton fewerButton{*this};
    platform::Label piecesValue{*this};
    platform::CommandButton moreButton{*this};
    platform::Label growsLabel{*this};
    platform::CommandButton growsButton{*this};
    platform::Label largestLabel{*this};
    platform::CommandButton smallerButton{*this};
    platform::Label largestValue{*this};
    platform::CommandButton largerButton{*this};
    platform::Label growthLabel{*this};      // where a growing puzzle stands
    platform::CommandButton backButton{*this}; // back to the smallest size
    platform::Label shapeLabel{*this};
    platform::CommandButton shapeButton{*this};
    platform::Label guideLabel{*this};
    platform::CommandButton guideButton{*this};
    platform::Label notKeptLabel{*this}; // the choice could not be kept
    platform::CommandButton closeButton{*this};

protected:
    void onLoad() override;
    void onKeyPress(int character) override;

private:
    void change(const std::function<void(progress::ChildPuzzleChoice &)> &how);

    Puzzle &m_puzzle;
    std::function<void()> m_onChanged;
};
