#include "SingleInstance.h"

#include <QByteArray>
#include <QSocketNotifier>
#include <QThread>
#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace platform {

struct SingleInstance::Private {
    QByteArray name;
    QByteArray folder;
    int lock = -1;
    int listener = -1;
    std::unique_ptr<QSocketNotifier> notifier;
    std::function<void()> onAsked;
};

#ifdef Q_OS_UNIX

namespace {

// The user's own runtime folder: $XDG_RUNTIME_DIR, or a private folder in
// /tmp when the session has none. Empty when neither is safe to use.
QByteArray runtimeFolder()
{
    const QByteArray given = qgetenv("XDG_RUNTIME_DIR");
    struct stat info {};
    if (!given.isEmpty() && given.startsWith('/') && ::stat(given.constData(), &info) == 0 && S_ISDIR(info.st_mode))
        return given;
    const QByteArray own = "/tmp/tanapiko-" + QByteArray::number(::getuid());
    ::mkdir(own.constData(), 0700);
    // Ours, a real folder, and closed to others: nobody else can plant a lock or socket.
    if (::lstat(own.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid()
        || (info.st_mode & 077) != 0)
        return {};
    return own;
}

bool socketAddress(const QByteArray &path, sockaddr_un *address)
{
    std::memset(address, 0, sizeof *address);
    address->sun_family = AF_UNIX;
    if (path.size() >= qsizetype(sizeof address->sun_path))
        return false;
    std::memcpy(address->sun_path, path.constData(), size_t(path.size()));
    return true;
}

QByteArray socketPath(const QByteArray &folder, const QByteArray &name)
{
    return folder + '/' + name + ".socket";
}

} // namespace

SingleInstance::SingleInstance(const QString &name)
    : d(std::make_unique<Private>())
{
    d->name = name.toUtf8();
}

SingleInstance::~SingleInstance()
{
    d->notifier.reset();
    if (d->listener >= 0) {
        ::close(d->listener);
        ::unlink(socketPath(d->folder, d->name).constData());
    }
    if (d->lock >= 0)
        ::close(d->lock); // and with it the lock
}

bool SingleInstance::anotherIsRunning()
{
    d->folder = runtimeFolder();
    if (d->folder.isEmpty())
        return false; // nowhere safe to meet: every start plays
    const QByteArray lockPath = d->folder + '/' + d->name + ".lock";
    d->lock = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (d->lock < 0)
        return false;
    if (::flock(d->lock, LOCK_EX | LOCK_NB) == 0)
        return false; // the first: it plays, and listens once its events run

    ::close(d->lock);
    d->lock = -1;
    // The first copy may still be starting: give it a little while to listen.
    sockaddr_un address;
    if (!socketAddress(socketPath(d->folder, d->name), &address))
        return true;
    for (int attempt = 0; attempt < 60; ++attempt) {
        const int peer = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (peer < 0)
            break;
        if (::connect(peer, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0) {
            // The call itself is the request; a byte more, which the first
            // copy may never read, must not cost us a SIGPIPE.
            const char ask = '!';
            (void)::send(peer, &ask, 1, MSG_NOSIGNAL);
            ::close(peer);
            break;
        }
        ::close(peer);
        QThread::msleep(50);
    }
    return true;
}

void SingleInstance::listen(std::function<void()> onAsked)
{
    if (d->lock < 0)
        return;
    d->onAsked = std::move(onAsked);
    sockaddr_un address;
    const QByteArray path = socketPath(d->folder, d->name);
    if (!socketAddress(path, &address))
        return;
    // We hold the lock: a socket left here is from a copy that was killed.
    ::unlink(path.constData());
    d->listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (d->listener < 0)
        return;
    if (::bind(d->listener, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
        || ::listen(d->listener, 4) != 0) {
        ::close(d->listener);
        d->listener = -1;
        return;
    }
    d->notifier = std::make_unique<QSocketNotifier>(d->listener, QSocketNotifier::Read);
    QObject::connect(d->notifier.get(), &QSocketNotifier::activated, [this] {
        const int peer = ::accept4(d->listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (peer < 0)
            return;
        ::close(peer);
        if (d->onAsked)
            d->onAsked();
    });
}

#else

// Elsewhere every start plays.
SingleInstance::SingleInstance(const QString &name)
    : d(std::make_unique<Private>())
{
    d->name = name.toUtf8();
}
SingleInstance::~SingleInstance() = default;
bool SingleInstance::anotherIsRunning() { return false; }
void SingleInstance::listen(std::function<void()>) {}

#endif

} // namespace platform
