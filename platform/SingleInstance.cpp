#include "SingleInstance.h"
#include "platform/core/FileNames.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <QtGlobal>

#include <list>
#include <optional>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace platform {

#ifdef Q_OS_UNIX

namespace {

// The request on the wire: "TNPK", a version byte, the body's length (4
// bytes, most significant first), then the body: fields of a tag byte, a
// length and that many bytes. 'T': the activation token; 'F': a file's
// absolute path in UTF-8. Fields of other tags are passed over.
const QByteArray Magic = QByteArrayLiteral("TNPK\x01");
constexpr qsizetype HeaderSize = 5 + 4;
// A request is small: anything larger is refused unread.
constexpr quint32 MaxRequestBody = 1024 * 1024;
constexpr qsizetype MaxTokenSize = 4096;

void appendLength(QByteArray &bytes, quint32 length)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.append(char((length >> shift) & 0xFF));
}

quint32 lengthAt(const QByteArray &bytes, qsizetype at)
{
    quint32 length = 0;
    for (int i = 0; i < 4; ++i)
        length = (length << 8) | static_cast<unsigned char>(bytes[at + i]);
    return length;
}

void appendField(QByteArray &body, char tag, const QByteArray &value)
{
    body.append(tag);
    appendLength(body, quint32(value.size()));
    body.append(value);
}

// A token travels to the window system: printable ASCII, not too long.
bool acceptableToken(const QByteArray &token)
{
    if (token.size() > MaxTokenSize)
        return false;
    for (const char c : token)
        if (c < 0x21 || c > 0x7E)
            return false;
    return true;
}

QByteArray encodeRequest(const SingleInstance::Request &request)
{
    QByteArray body;
    if (!request.activationToken.isEmpty() && acceptableToken(request.activationToken))
        appendField(body, 'T', request.activationToken);
    for (const QString &file : request.files) {
        const QByteArray path = fileNameBytes(file); // the name's own bytes, UTF-8 or not
        // Files beyond what a request may hold are left out.
        if (body.size() + 5 + path.size() > qsizetype(MaxRequestBody))
            break;
        appendField(body, 'F', path);
    }
    QByteArray bytes = Magic;
    appendLength(bytes, quint32(body.size()));
    return bytes + body;
}

enum class Parse { Incomplete, Complete, Refused };

// Reads a request from what a peer has sent so far.
Parse parseRequest(const QByteArray &bytes, SingleInstance::Request *request)
{
    if (!Magic.startsWith(bytes.left(Magic.size())))
        return Parse::Refused;
    if (bytes.size() < HeaderSize)
        return Parse::Incomplete;
    const quint32 bodySize = lengthAt(bytes, Magic.size());
    if (bodySize > MaxRequestBody)
        return Parse::Refused;
    if (bytes.size() < HeaderSize + qsizetype(bodySize))
        return Parse::Incomplete;
    const qsizetype end = HeaderSize + qsizetype(bodySize);
    for (qsizetype at = HeaderSize; at < end;) {
        if (end - at < 5)
            return Parse::Refused;
        const char tag = bytes[at];
        const quint32 size = lengthAt(bytes, at + 1);
        at += 5;
        if (size > quint32(end - at))
            return Parse::Refused;
        const QByteArray value = bytes.mid(at, qsizetype(size));
        at += qsizetype(size);
        if (tag == 'T' && acceptableToken(value)) {
            request->activationToken = value;
        } else if (tag == 'F' && value.startsWith('/') && !value.contains('\0')) {
            request->files << fileNameFromBytes(value);
        }
    }
    return Parse::Complete;
}

// The one byte the running copy answers a request with.
constexpr char Answer = '+';
// How long a later start waits, in all, for the running copy to answer.
constexpr int AnswerWaitMs = 2000;
// How long the running copy gives a caller to send its request.
constexpr int RequestWaitMs = 5000;
// Callers served at once.
constexpr std::size_t MaxCallers = 16;

// A folder only this user can enter, list or change: a real folder (not a
// link), owned by us, with no permissions for group or others.
bool privateFolder(const QByteArray &path)
{
    struct stat info {};
    return ::lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid()
           && (info.st_mode & 077) == 0;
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

// The lock file in folder, opened; -1 unless it is a regular file of ours
// (anything else there was put by someone we do not trust).
int openLock(const QByteArray &folder, const QByteArray &name)
{
    const QByteArray path = folder + '/' + name + ".lock";
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0)
        return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The folders to meet in, best first: the session's runtime folder, then
// one of our own among the temporary files. Only those found private count.
QByteArray sessionFolder()
{
    const QByteArray given = qgetenv("XDG_RUNTIME_DIR");
    return given.startsWith('/') ? given : QByteArray();
}

QByteArray ownTemporaryFolder()
{
    QByteArray base = qgetenv("TMPDIR");
    if (!base.startsWith('/'))
        base = "/tmp";
    while (base.size() > 1 && base.endsWith('/'))
        base.chop(1);
    const QByteArray own = base + "/tanapiko-" + QByteArray::number(::geteuid());
    ::mkdir(own.constData(), 0700);
    return own;
}

void pause(int ms)
{
    ::poll(nullptr, 0, ms);
}

// Waits for `events` on fd until the deadline; false when it passed.
bool waitFor(int fd, short events, const QDeadlineTimer &deadline)
{
    for (;;) {
        const qint64 left = deadline.remainingTime();
        if (left <= 0)
            return false;
        pollfd entry{fd, events, 0};
        const int ready = ::poll(&entry, 1, int(left));
        if (ready > 0)
            return true;
        if (ready < 0 && errno != EINTR)
            return false;
    }
}

bool peerIsUs(int fd)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::geteuid();
}

enum class Call { Answered, NoAnswer, Untrusted };

// Connects to the running copy's socket, without ever blocking: a copy
// that is stopped or busy lets its queue fill, and a later start must not
// wait on it for ever.
int connectBefore(const QByteArray &path, const QDeadlineTimer &deadline, Call *failure)
{
    sockaddr_un address;
    if (!socketAddress(path, &address)) {
        *failure = Call::Untrusted;
        return -1;
    }
    for (;;) {
        struct stat info {};
        if (::lstat(path.constData(), &info) == 0 && (!S_ISSOCK(info.st_mode) || info.st_uid != ::geteuid())) {
            *failure = Call::Untrusted;
            return -1;
        }
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0)
            break;
        if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0)
            return fd;
        if (errno == EINPROGRESS && waitFor(fd, POLLOUT, deadline)) {
            int error = 0;
            socklen_t size = sizeof error;
            if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0)
                return fd;
        }
        ::close(fd);
        // Not listening yet (still starting), or its queue is full.
        if (deadline.remainingTime() <= 0)
            break;
        pause(int(qMin<qint64>(50, deadline.remainingTime())));
    }
    *failure = Call::NoAnswer;
    return -1;
}

Call ask(const QByteArray &path, const SingleInstance::Request &request)
{
    const QDeadlineTimer deadline(AnswerWaitMs);
    Call outcome = Call::NoAnswer;
    const int fd = connectBefore(path, deadline, &outcome);
    if (fd < 0)
        return outcome;
    if (!peerIsUs(fd)) {
        ::close(fd);
        return Call::Untrusted;
    }
    const QByteArray message = encodeRequest(request);
    qsizetype sent = 0;
    while (sent < message.size()) {
        const ssize_t n = ::send(fd, message.constData() + sent, size_t(message.size() - sent), MSG_NOSIGNAL);
        if (n > 0) {
            sent += n;
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && errno == EAGAIN && waitFor(fd, POLLOUT, deadline)) {
            continue;
        } else {
            ::close(fd);
            return Call::NoAnswer;
        }
    }
    char answer = 0;
    while (waitFor(fd, POLLIN, deadline)) {
        const ssize_t n = ::recv(fd, &answer, 1, 0);
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        ::close(fd);
        return n == 1 && answer == Answer ? Call::Answered : Call::NoAnswer;
    }
    ::close(fd);
    return Call::NoAnswer;
}

// One later start's call, read without blocking until its request is
// whole, it hangs up, it sends too much or its time is up.
class Caller : public QObject {
public:
    Caller(int fd, std::function<void(Caller *, const SingleInstance::Request *)> done)
        : m_fd(fd)
        , m_done(std::move(done))
        , m_readable(fd, QSocketNotifier::Read)
    {
        QObject::connect(&m_readable, &QSocketNotifier::activated, this, [this] { readMore(); });
        m_timeout.setSingleShot(true);
        QObject::connect(&m_timeout, &QTimer::timeout, this, [this] { finish(nullptr); });
        m_timeout.start(RequestWaitMs);
    }
    ~Caller() override
    {
        m_readable.setEnabled(false);
        ::close(m_fd);
    }
    // Hears no more from it; it is deleted later.
    void abandon()
    {
        m_finished = true;
        m_readable.setEnabled(false);
        m_timeout.stop();
    }

private:
    void readMore()
    {
        char buffer[16384];
        for (;;) {
            const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && errno == EAGAIN)
                return;
            if (n <= 0) { // hung up before the request was whole
                finish(nullptr);
                return;
            }
            m_received.append(buffer, n);
            SingleInstance::Request request;
            switch (parseRequest(m_received, &request)) {
            case Parse::Incomplete:
                if (m_received.size() > HeaderSize + qsizetype(MaxRequestBody))
                    finish(nullptr);
                else
                    continue;
                return;
            case Parse::Refused:
                finish(nullptr);
                return;
            case Parse::Complete:
                (void)::send(m_fd, &Answer, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
                finish(&request);
                return;
            }
        }
    }
    void finish(const SingleInstance::Request *request)
    {
        if (m_finished)
            return;
        m_finished = true;
        m_readable.setEnabled(false);
        m_timeout.stop();
        m_done(this, request);
    }

    int m_fd;
    std::function<void(Caller *, const SingleInstance::Request *)> m_done;
    QSocketNotifier m_readable;
    QTimer m_timeout;
    QByteArray m_received;
    bool m_finished = false;
};

} // namespace

struct SingleInstance::Private {
    QByteArray name;
    QByteArray folder;
    int lock = -1;
    int listener = -1;
    bool answered = false;
    std::unique_ptr<QSocketNotifier> notifier;
    std::list<std::unique_ptr<Caller>> callers;
    std::function<void(const Request &)> onRequest;

    void accept();
    void forget(Caller *caller);
};

SingleInstance::SingleInstance(const QString &name)
    : d(std::make_unique<Private>())
{
    d->name = name.toUtf8();
}

SingleInstance::~SingleInstance()
{
    d->notifier.reset();
    d->callers.clear();
    if (d->listener >= 0) {
        ::close(d->listener);
        ::unlink(socketPath(d->folder, d->name).constData());
    }
    if (d->lock >= 0)
        ::close(d->lock); // and with it the lock
}

bool SingleInstance::anotherIsRunning(const Request &request)
{
    for (int choice = 0; choice < 2; ++choice) {
        const QByteArray folder = choice == 0 ? sessionFolder() : ownTemporaryFolder();
        if (folder.isEmpty() || !privateFolder(folder))
            continue;
        sockaddr_un address;
        if (!socketAddress(socketPath(folder, d->name), &address))
            continue;
        const int lock = openLock(folder, d->name);
        if (lock < 0)
            continue;
        if (::flock(lock, LOCK_EX | LOCK_NB) == 0) {
            // The first: it plays, and listens once its events run.
            d->lock = lock;
            d->folder = folder;
            return false;
        }
        const bool held = errno == EWOULDBLOCK;
        ::close(lock);
        if (!held)
            continue; // no locks on this file system
        switch (ask(socketPath(folder, d->name), request)) {
        case Call::Answered:
            d->answered = true;
            return true;
        case Call::NoAnswer:
            return true;
        case Call::Untrusted:
            return false; // not a safe place after all: play
        }
    }
    return false; // nowhere safe to meet: every start plays
}

bool SingleInstance::answered() const
{
    return d->answered;
}

void SingleInstance::listen(std::function<void(const Request &)> onRequest)
{
    if (d->lock < 0)
        return;
    d->onRequest = std::move(onRequest);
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
        || ::listen(d->listener, SOMAXCONN) != 0) {
        ::close(d->listener);
        d->listener = -1;
        return;
    }
    d->notifier = std::make_unique<QSocketNotifier>(d->listener, QSocketNotifier::Read);
    QObject::connect(d->notifier.get(), &QSocketNotifier::activated, [this] { d->accept(); });
}

void SingleInstance::Private::accept()
{
    for (;;) {
        const int peer = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (peer < 0)
            return;
        if (!peerIsUs(peer)) {
            ::close(peer);
            continue;
        }
        // Callers that send nothing must not keep a later start out: the
        // one waiting longest goes.
        if (callers.size() >= MaxCallers) {
            Caller *oldest = callers.front().release();
            callers.pop_front();
            oldest->abandon();
            oldest->deleteLater();
        }
        callers.push_back(std::make_unique<Caller>(peer, [this](Caller *caller, const Request *request) {
            std::optional<Request> taken;
            if (request)
                taken = *request;
            forget(caller);
            if (taken && onRequest)
                onRequest(*taken);
        }));
    }
}

void SingleInstance::Private::forget(Caller *caller)
{
    // Not while its own notifier or timer is still on the stack.
    for (auto it = callers.begin(); it != callers.end(); ++it) {
        if (it->get() == caller) {
            it->release()->deleteLater();
            callers.erase(it);
            return;
        }
    }
}

#else

// Elsewhere every start plays.
struct SingleInstance::Private {
    QByteArray name;
};
SingleInstance::SingleInstance(const QString &name)
    : d(std::make_unique<Private>())
{
    d->name = name.toUtf8();
}
SingleInstance::~SingleInstance() = default;
bool SingleInstance::anotherIsRunning(const Request &) { return false; }
bool SingleInstance::answered() const { return false; }
void SingleInstance::listen(std::function<void(const Request &)>) {}

#endif

} // namespace platform
