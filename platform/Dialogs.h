#pragma once
// What a grown-up answers besides a message: photos picked in the system's
// file dialog, and a question of yes or no. Each is modal, a window of the
// window in front, and holds the input gate (inputGate()) while it is shown.
#include <QString>
#include <QStringList>
#include <functional>

namespace platform {

// The files picked in Qt's file dialog, several at once; none when it is
// cancelled. `nameFilter` as the dialog takes it: "Photos (*.jpg *.png)".
QStringList chooseFiles(const QString &title, const QString &nameFilter);

// A question titled "tanapiko" with the answers yes and no, in the game's
// language. No is the default, and what Escape answers.
bool confirm(const QString &text);

// Hooks for tests: they answer instead of a person.
namespace testing {
void setFileChooser(std::function<QStringList(const QString &title, const QString &nameFilter)> chooser);
void setConfirmer(std::function<bool(const QString &text)> confirmer);
} // namespace testing

} // namespace platform
