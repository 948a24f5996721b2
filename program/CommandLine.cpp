#include "CommandLine.h"
#include "platform/Zoom.h"

#include <QLocale>
#include <QSet>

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
const QSet<QString> QtFlags = {
    QStringLiteral("reverse"), QStringLiteral("widgetcount"), QStringLiteral("nograb"),
    QStringLiteral("dograb"), QStringLiteral("sync"), QStringLiteral("testability"),
};

// What --zoom takes: the design's own size up to four times it.
constexpr double LeastZoomAsked = 1.0;
constexpr double MostZoomAsked = platform::MaxZoom;

QString zoomRefusal(const QString &value)
{
    return QStringLiteral("tanapiko: --zoom takes a number from %1 to %2, not '%3'")
        .arg(LeastZoomAsked)
        .arg(MostZoomAsked)
        .arg(value);
}

} // namespace

CommandLine parseCommandLine(const QStringList &arguments)
{
    CommandLine line;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            line.action = CommandLine::Action::ShowHelp;
            return line;
        }
        if (argument == QLatin1String("--version")) {
            line.action = CommandLine::Action::ShowVersion;
            return line;
        }
        if (argument == QLatin1String("--zoom") || argument.startsWith(QLatin1String("--zoom="))) {
            QString value;
            if (argument.size() > 6)
                value = argument.mid(7);
            else if (i + 1 < arguments.size())
                value = arguments[++i];
            bool ok = false;
            const double zoom = QLocale::c().toDouble(value, &ok);
            if (!ok || !std::isfinite(zoom) || zoom < LeastZoomAsked || zoom > MostZoomAsked) {
                line.action = CommandLine::Action::RefuseValue;
                line.error = zoomRefusal(value);
                return line;
            }
            line.zoom = zoom;
            continue;
        }
        if (argument.startsWith(QLatin1Char('-')) && argument.size() > 1) {
            const QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1).section(QLatin1Char('='), 0, 0);
            if (QtOptionsWithValue.contains(name)) {
                if (!argument.contains(QLatin1Char('=')))
                    ++i; // its value
                continue;
            }
            if (QtFlags.contains(name))
                continue;
        }
        line.action = CommandLine::Action::RefuseOption;
        line.error = argument.startsWith(QLatin1Char('-'))
                         ? QStringLiteral("tanapiko: unknown option '%1'").arg(argument)
                         : QStringLiteral("tanapiko: unexpected argument '%1'").arg(argument);
        return line;
    }
    return line;
}

QString usageText()
{
    return QStringLiteral(
        "Usage: tanapiko [--zoom F] [Qt options]\n"
        "A jigsaw-puzzle game for children from three years old and their parents.\n"
        "\n"
        "  --zoom F     draw the game F times its design size, F from 1 to 4\n"
        "               (without it, the game fills the screen it opens on)\n"
        "  -h, --help   show this help and end\n"
        "  --version    show the version and end\n"
        "\n"
        "Qt's own options, such as -platform and -style, are passed on to Qt.\n"
        "A second start while a game runs brings that game to the front.\n");
}

QString versionText()
{
    return QStringLiteral("tanapiko " TANAPIKO_VERSION "\n");
}
