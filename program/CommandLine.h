#pragma once
// What the program is asked to do on its command line. Qt's own options
// (-platform, -style, ...) are left for Qt.
#include "progress/ChildPuzzleChoice.h"

#include <QString>
#include <QStringList>
#include <optional>

struct CommandLine {
    enum class Action {
        Play,
        ShowHelp,
        ShowVersion,
        RefuseOption, // an option we do not know: the error and the usage
        RefuseValue,  // a value we cannot take: the error alone
    };
    Action action = Action::Play;
    std::optional<double> zoom; // --zoom F
    std::optional<QString> language; // --lang CODE: "ja" or a translation
    // The child's puzzle for this run only, whatever the grown-up chose:
    std::optional<int> childGrid;         // --pieces N, N = childGrid x childGrid
    std::optional<PieceShape> childShape; // --shape square|jigsaw
    QStringList photos;         // photos for the family's pictures, absolute paths
    QString error;              // one line, for the refusals
};

// The arguments after the program's name.
CommandLine parseCommandLine(const QStringList &arguments);

// In the language of the translation installed, if any.
QString usageText();
QString versionText();
// One line: the program was started where no display can be reached.
QString noDisplayText();
