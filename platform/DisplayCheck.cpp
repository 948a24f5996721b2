/*
 * Decides, before Qt starts, whether any window system the program would try has a display that
 * answers. displayReachable takes the platform list from the -platform argument, else
 * QT_QPA_PLATFORM, else X11 then Wayland, and probes each in turn: X11 by an XCB connection
 * handshake, Wayland by connecting to its Unix socket. Any other platform name ends the search
 * with true at once. The helpers share no state.
 */
#include "DisplayCheck.h"

#include <QByteArray>
#include <QFile>

#ifdef TANAPIKO_HAVE_XCB
#include <xcb/xcb.h>
#endif
#ifdef Q_OS_UNIX
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace platform {

namespace {

// A Qt option's value from the arguments, as Qt reads them: "-name value",
// "--name value", "-name=value".
QString qtOption(const QStringList &arguments, const QString &name)
{
    QString value;
    // Every occurrence is read and the last one wins; scanning stops at "--". For ["-platform",
    // "xcb", "--platform=wayland"] the value is "wayland". A bare "-platform" as the last argument
    // gives nothing.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == QLatin1String("--"))
            break;
        for (const QString &spelling : {QLatin1Char('-') + name, QStringLiteral("--") + name}) {
            if (argument == spelling && i + 1 < arguments.size())
                value = arguments[i + 1];
            else if (argument.startsWith(spelling + QLatin1Char('=')))
                value = argument.mid(spelling.size() + 1);
        }
    }
    return value;
}

bool x11Answers(const QByteArray &display)
{
    if (display.isEmpty())
        return false;
#ifdef TANAPIKO_HAVE_XCB
    // The connection's handshake alone: the server is there and lets us in.
    // Xlib's own set-up on top of it cost a millisecond or two of every start.
    xcb_connection_t *connection = xcb_connect(display.constData(), nullptr);
    // The connection is disconnected whether or not the handshake succeeded.
    const bool answered = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answered;
#else
    return true; // nothing to ask with: Qt tells
#endif
}

bool waylandAnswers()
{
#ifdef Q_OS_UNIX
    // The socket is $WAYLAND_DISPLAY, or wayland-0 when unset. A relative name is joined to
    // $XDG_RUNTIME_DIR, and without that directory there is nothing to try. An absolute name is
    // used as it stands.
    QByteArray name = qgetenv("WAYLAND_DISPLAY");
    if (name.isEmpty())
        name = "wayland-0";
    if (!name.startsWith('/')) {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        if (runtime.isEmpty())
            return false;
        name = runtime + '/' + name;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path needs room for the terminating zero, which the zeroed address already holds after
    // the copy; a longer path counts as not answering.
    if (name.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    const int peer = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (peer < 0)
        return false;
    // A successful connect means something listens on the socket, and that is all that is asked;
    // the socket is closed straight away.
    const bool answered = ::connect(peer, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    ::close(peer);
    return answered;
#else
    return true;
#endif
}

} // namespace

bool displayReachable(const QStringList &arguments)
{
    QString platforms = qtOption(arguments, QStringLiteral("platform"));
    if (platforms.isEmpty())
        platforms = QString::fromLocal8Bit(qgetenv("QT_QPA_PLATFORM"));
    QStringList names;
    // Entries are separated by ';' and tried in order, e.g. "wayland;xcb" probes Wayland first;
    // empty entries are skipped.
    for (const QString &entry : platforms.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        names << entry.section(QLatin1Char(':'), 0, 0).trimmed(); // "offscreen:size=..." too
    if (names.isEmpty())
        names = {QStringLiteral("xcb"), QStringLiteral("wayland")};
    const QString display = qtOption(arguments, QStringLiteral("display"));
    for (const QString &name : names) {
        if (name == QLatin1String("xcb")) {
            // -display wins over $DISPLAY.
            if (x11Answers(display.isEmpty() ? qgetenv("DISPLAY") : QFile::encodeName(display)))
                return true;
        } else if (name.startsWith(QLatin1String("wayland"))) {
            if (waylandAnswers())
                return true;
        } else {
            // A platform that is neither X11 nor Wayland returns true without trying the names
            // after it.
            return true;
        }
    }
    return false;
}

} // namespace platform
