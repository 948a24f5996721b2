/*
 * On X11 only, sets a window's _NET_STARTUP_ID and, from the id's _TIME suffix, its
 * _NET_WM_USER_TIME, then broadcasts the startup notification "remove" message so the launcher's
 * feedback ends; other builds get an empty function.
 */
#include "X11Activation.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QWidget>

#include <algorithm>
#include <cstring>

#ifdef TANAPIKO_HAVE_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace platform {

#ifdef TANAPIKO_HAVE_X11

namespace {
// The launcher's "remove" message: its busy cursor and task-bar entry end.
void endLaunchFeedback(Display *display, const QByteArray &startupId)
{
    // Quotes inside the id are escaped so the value stays one quoted field.
    const QByteArray message = "remove: ID=\"" + QByteArray(startupId).replace('"', "\\\"") + "\"";
    const Window root = DefaultRootWindow(display);
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    // A throwaway 1x1 input-only window off screen, kept from the window manager, serves as the
    // sender and is destroyed afterwards.
    const Window sender = XCreateWindow(display, root, -100, -100, 1, 1, 0, CopyFromParent, InputOnly,
                                        CopyFromParent, CWOverrideRedirect, &attributes);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = sender;
    event.xclient.format = 8;
    event.xclient.message_type = XInternAtom(display, "_NET_STARTUP_INFO_BEGIN", False);
    const Atom more = XInternAtom(display, "_NET_STARTUP_INFO", False);
    // In pieces of 20 bytes, the last one ending in a zero byte.
    for (qsizetype at = 0; at <= message.size(); at += 20) {
        std::memset(event.xclient.data.b, 0, sizeof event.xclient.data.b);
        std::memcpy(event.xclient.data.b, message.constData() + at, std::size_t(std::min<qsizetype>(20, message.size() - at)));
        XSendEvent(display, root, False, PropertyChangeMask, &event);
        // Only the first piece carries the _BEGIN type; the rest continue it.
        event.xclient.message_type = more;
    }
    XDestroyWindow(display, sender);
}
} // namespace

void offerStartupId(QWidget *window, const QByteArray &startupId)
{
    // Only on the xcb platform and with a non-empty id.
    if (startupId.isEmpty() || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display *display = x11 ? x11->display() : nullptr;
    if (!display)
        return;
    const Window id = Window(window->winId());
    XChangeProperty(display, id, XInternAtom(display, "_NET_STARTUP_ID", False),
                    XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(startupId.constData()), int(startupId.size()));
    // The launch's time, as the user's last act on the window: the window
    // manager then sees the activation as one the user asked for.
    const QRegularExpressionMatch time =
        QRegularExpression(QStringLiteral("_TIME(\\d+)$")).match(QString::fromLatin1(startupId));
    if (time.hasMatch()) {
        // An id ending in "_TIME12345" gives a user time of 12345.
        const unsigned long launched = time.captured(1).toULong();
        XChangeProperty(display, id, XInternAtom(display, "_NET_WM_USER_TIME", False), XA_CARDINAL, 32,
                        PropModeReplace, reinterpret_cast<const unsigned char *>(&launched), 1);
    }
    endLaunchFeedback(display, startupId);
    // Sends the queued requests to the server now.
    XFlush(display);
}

#else

void offerStartupId(QWidget *, const QByteArray &) {}

#endif

} // namespace platform
