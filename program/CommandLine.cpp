/*
 * Reads the program's arguments into a CommandLine: zoom, language, the child's puzzle size and
 * piece shape, and photo paths, while stepping over Qt's own options. parseCommandLine walks the
 * list once with an index that valueOf may move past an option's value. The first help, version,
 * bad value or unknown option ends the walk with that action and, for a refusal, its text. The
 * refusal texts and the help take their allowed values from the language and puzzle rules, so they
 * list exactly what the parser accepts. usageText, noDisplayText and versionText give the texts
 * the program prints.
 */
#include "CommandLine.h"
#include "Language.h"
#include "game/ChildPuzzleRules.h"
#include "platform/Zoom.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

// Qt's options that take a value in the next argument, and those that take
// none; Qt takes "-name" and "--name" alike.
const QSet<QString> QtOptionsWithValue = {
    QStringLiteral("platform"), QStringLiteral("platformpluginpath"), QStringLiteral("platformtheme"),
    QStringLiteral("plugin"), QStringLiteral("qwindowgeometry"), QStringLiteral("geometry"),
    QStringLiteral("qwindowicon"), QStringLiteral("icon"), QStringLiteral("qwindowtitle"),
    QStringLiteral("title"), QStringLiteral("session"), QStringLiteral("style"), QStringLiteral("stylesheet"),
    QStringLiteral("display"), QStringLiteral("name"), QStringLiteral("visual"), QStringLiteral("ncols"),
    QStringLiteral("cmap"), QStringLiteral("fontengine"), QStringLiteral("dialogs"),
    QStringLiteral("qmljsdebugger"),
};
// Options that take no value: each is skipped alone, without taking the next argument.
const QSet<QString> QtFlags = {
    QStringLiteral("reverse"), QStringLiteral("widgetcount"), QStringLiteral("nograb"),
    QStringLiteral("dograb"), QStringLiteral("sync"), QStringLiteral("testability"),
};

// What --zoom takes: the design's own size up to four times it.
constexpr double LeastZoomAsked = 1.0;
// The most follows platform::MaxZoom, but the least is 1, above MinZoom, so --zoom cannot shrink
// the game below its design size.
constexpr double MostZoomAsked = platform::MaxZoom;

QString zoomRefusal(const QString &value)
{
    // QString::arg prints the bounds as '1' and '4'; the value is quoted as typed, even when it is
    // empty.
    return QStringLiteral("tanapiko: --zoom takes a number from %1 to %2, not '%3'")
        .arg(LeastZoomAsked)
        .arg(MostZoomAsked)
        .arg(value);
}

QString languageRefusal(const QString &value)
{
    // The list comes from language::codes(), so a language added there is both offered and
    // accepted here.
    return QStringLiteral("tanapiko: --lang takes one of %1, not '%2'").arg(language::codes().join(QLatin1String(", ")), value);
}

// The child's puzzles by their number of pieces: 4, 9, ... 100.
QStringList pieceCounts()
{
    QStringList counts;
    for (int grid = rules::childPuzzle::smallestGrid; grid <= rules::childPuzzle::largestGrid; ++grid)
        counts << QString::number(rules::childPuzzle::pieceCount(grid));
    return counts;
}

QString piecesRefusal(const QString &value)
{
    return QStringLiteral("tanapiko: --pieces takes one of %1, not '%2'").arg(pieceCounts().join(QLatin1String(", ")), value);
}

QString shapeRefusal(const QString &value)
{
    return QStringLiteral("tanapiko: --shape takes square or jigsaw, not '%1'").arg(value);
}

// An option's value: after "=" in the same argument, or the next argument.
QString valueOf(const QStringList &arguments, qsizetype &i, qsizetype nameLength)
{
    const QString &argument = arguments[i];
    // With '=', the value starts one past the name: for '--zoom=2', nameLength 6 gives mid(7),
    // which is '2'. '--zoom=' gives an empty value, which each caller then refuses.
    if (argument.size() > nameLength)
        return argument.mid(nameLength + 1);
    // Otherwise the next argument is the value, and i moves onto it so the caller's loop does not
    // read it again. At the end of the list the value is empty.
    if (i + 1 < arguments.size())
        return arguments[++i];
    return {};
}

// "--help --lang de" is answered in German too.
std::optional<QString> languageAskedAfter(const QStringList &arguments, qsizetype i)
{
    // Only arguments after the help option are scanned. A bad or missing --lang value there is
    // passed over, not refused.
    while (++i < arguments.size()) {
        const QString &argument = arguments[i];
        if (argument == QLatin1String("--lang") || argument.startsWith(QLatin1String("--lang="))) {
            const QString value = valueOf(arguments, i, 6);
            if (language::codes().contains(value))
                return value;
        }
    }
    return std::nullopt;
}

} // namespace

CommandLine parseCommandLine(const QStringList &arguments)
{
    CommandLine line;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        // Help ends the walk at once, and nothing after it is checked. A --lang given earlier is
        // already in line.language; one given after help is found by languageAskedAfter.
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            line.action = CommandLine::Action::ShowHelp;
            if (const std::optional<QString> asked = languageAskedAfter(arguments, i))
                line.language = asked;
            return line;
        }
        // Version ends the walk too, whatever follows, even an unknown option.
        if (argument == QLatin1String("--version")) {
            line.action = CommandLine::Action::ShowVersion;
            return line;
        }
        // Each of these options may come more than once: the last valid value wins, but the first
        // bad value ends the walk.
        if (argument == QLatin1String("--zoom") || argument.startsWith(QLatin1String("--zoom="))) {
            const QString value = valueOf(arguments, i, 6);
            bool ok = false;
            // QLocale::c() reads '1.5' with a dot whatever the user's locale. The isfinite test
            // keeps out any infinite or NaN value the conversion accepts. Example: '2.5' passes,
            // while '0.75' is refused here though Zoom itself would take it.
            const double zoom = QLocale::c().toDouble(value, &ok);
            if (!ok || !std::isfinite(zoom) || zoom < LeastZoomAsked || zoom > MostZoomAsked) {
                line.action = CommandLine::Action::RefuseValue;
                line.error = zoomRefusal(value);
                return line;
            }
            line.zoom = zoom;
            continue;
        }
        if (argument == QLatin1String("--lang") || argument.startsWith(QLatin1String("--lang="))) {
            const QString value = valueOf(arguments, i, 6);
            if (!language::codes().contains(value)) {
                line.action = CommandLine::Action::RefuseValue;
                line.error = languageRefusal(value);
                return line;
            }
            line.language = value;
            continue;
        }
        if (argument == QLatin1String("--pieces") || argument.startsWith(QLatin1String("--pieces="))) {
            const QString value = valueOf(arguments, i, 8);
            // Only the digits a player types: "16", not "+16", " 16" or "0x10".
            const bool digits = !value.isEmpty() && value.size() <= 3
                                && std::all_of(value.begin(), value.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
            // A count that belongs to no grid gives nullopt, and so does anything that is not one
            // to three digits.
            const std::optional<int> grid = digits ? rules::childPuzzle::gridOfPieceCount(value.toInt()) : std::nullopt;
            // A leading zero is refused even when the number is a valid count: '09' would read as
            // 9 through toInt, but is turned away.
            if (!grid || value.startsWith(QLatin1Char('0'))) {
                line.action = CommandLine::Action::RefuseValue;
                line.error = piecesRefusal(value);
                return line;
            }
            line.childGrid = grid;
            continue;
        }
        if (argument == QLatin1String("--shape") || argument.startsWith(QLatin1String("--shape="))) {
            const QString value = valueOf(arguments, i, 7);
            if (value == QLatin1String("square")) {
                line.childShape = PieceShape::Square;
            } else if (value == QLatin1String("jigsaw")) {
                line.childShape = PieceShape::Jigsaw;
            } else {
                line.action = CommandLine::Action::RefuseValue;
                line.error = shapeRefusal(value);
                return line;
            }
            continue;
        }
        // Qt's options are known with one or two dashes and an optional '=value'; '-style=fusion'
        // gives the name 'style'.
        if (argument.startsWith(QLatin1Char('-')) && argument.size() > 1) {
            const QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1).section(QLatin1Char('='), 0, 0);
            if (QtOptionsWithValue.contains(name)) {
                // Without '=', the value is the next argument, and it is skipped so it is not
                // taken for a photo: '-style fusion' skips 'fusion'.
                if (!argument.contains(QLatin1Char('=')))
                    ++i; // its value
                continue;
            }
            // A dash argument that names no Qt option falls through; '--' gives an empty name and
            // is handled just below.
            if (QtFlags.contains(name))
                continue;
        }
        // After "--" every argument is a photo, whatever it starts with.
        if (argument == QLatin1String("--")) {
            // Each path is made absolute and cleaned: run in /p, 'a/../b.jpg' becomes '/p/b.jpg'.
            for (++i; i < arguments.size(); ++i)
                line.photos << QDir::cleanPath(QFileInfo(arguments[i]).absoluteFilePath());
            break;
        }
        // A lone '-' is taken as a photo named '-', not as an option.
        if (!argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-")) {
            // Absolute, so that a running game finds it from its own folder.
            line.photos << QDir::cleanPath(QFileInfo(argument).absoluteFilePath());
            continue;
        }
        // Any other argument that starts with a dash is unknown and ends the walk with this
        // refusal.
        line.action = CommandLine::Action::RefuseOption;
        line.error = QStringLiteral("tanapiko: unknown option '%1'").arg(argument);
        return line;
    }
    // Reached only when every argument was accepted, or after '--' took the rest as photos.
    return line;
}

QString usageText()
{
    // The option names stay as they are; what they do is said in the
    // language of the game, one line at a time, so the columns stay.
    const auto line = [](const char *option, const QString &text) {
        // A field width of -12 left-aligns the option and pads it to 12 characters, so the
        // descriptions line up; an empty option gives a continuation line.
        return QStringLiteral("  %1 %2\n").arg(QLatin1String(option), -12).arg(text);
    };
    return QStringLiteral("Usage: tanapiko [--zoom F] [--lang CODE] [Qt options] [PHOTO...]\n")
           + QCoreApplication::translate("CommandLine", "A jigsaw-puzzle game for children from three years old and their parents.")
           + QStringLiteral("\n\n")
           + line("--zoom F", QCoreApplication::translate("CommandLine", "draw the game F times its design size, F from 1 to 4"))
           + line("", QCoreApplication::translate("CommandLine", "(without it, the game fills the screen it opens on)"))
           + line("--lang CODE", QCoreApplication::translate("CommandLine", "the game's language: %1")
                                     .arg(language::codes().join(QLatin1String(", "))))
           + line("", QCoreApplication::translate("CommandLine", "(ja is its own Japanese; without it, your first language it speaks)"))
           + line("--pieces N", QCoreApplication::translate("CommandLine", "cut the child's puzzle into N pieces this time: %1")
                                    .arg(pieceCounts().join(QLatin1String(", "))))
           + line("--shape S", QCoreApplication::translate("CommandLine", "the child's pieces this time: square or jigsaw"))
           + line("", QCoreApplication::translate("CommandLine", "(the choice kept in the grown-ups' corner stays as it is)"))
           + line("PHOTO...", QCoreApplication::translate("CommandLine", "add these photos to the family's own pictures"))
           + line("-h, --help", QCoreApplication::translate("CommandLine", "show this help and end"))
           + line("--version", QCoreApplication::translate("CommandLine", "show the version and end"))
           + QStringLiteral("\n")
           + QCoreApplication::translate("CommandLine", "Qt's own options, such as -platform and -style, are passed on to Qt.")
           + QStringLiteral("\n")
           + QCoreApplication::translate("CommandLine", "A second start while a game runs brings that game to the front,")
           + QStringLiteral("\n")
           + QCoreApplication::translate("CommandLine", "and hands it the photos named.")
           + QStringLiteral("\n");
}

QString noDisplayText()
{
    // Translated in the same 'CommandLine' context as the help text.
    return QCoreApplication::translate(
        "CommandLine", "tanapiko needs a graphical desktop: no display found (DISPLAY / WAYLAND_DISPLAY not set or not reachable).");
}

QString versionText()
{
    // TANAPIKO_VERSION must be a string literal, since it is joined to the text at compile time.
    return QStringLiteral("tanapiko " TANAPIKO_VERSION "\n");
}
