#pragma once
// Inside the layer only: the game's message box. It belongs to the window
// in front (a window of that window, above it, with no task bar entry of
// its own), speaks in the game's type at that window's zoom, holds the
// input gate while it lives, and is never larger than the screen it is on:
// a 3000-path message must not push its OK button out of sight.
#include "Fonts.h"
#include "InputGate.h"

#include <QMessageBox>

namespace platform {

class MessageBox : public QMessageBox {
public:
    MessageBox(Icon icon, const QString &text);

    // The type of its text and answers, at the zoom of its window.
    static const Font designFont;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void fitScreen();

    InputGate::Hold m_hold;
    QString m_fullText;
};

// The screen's area a window of `widget` may take, in logical pixels: the
// desktop's own, or a test's pretended screen.
QRect usableScreenArea(const QWidget *widget);

} // namespace platform
