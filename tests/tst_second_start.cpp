// A second start of the game, with the real program: it never hangs on a
// first game that is stopped or busy (it gives up after a while, says so
// on one line and ends with status 0); a caller that sends garbage or
// nothing costs the running game nothing; the launcher's activation token
// and the files asked for reach the running game; and the lock and socket
// are only ever kept where the user alone can reach them: a runtime folder
// that is shared, open to others or another user's, or a lock planted by
// someone else, never stops the game from starting, and where no safe
// place is found every start plays.
#include "platform/SingleInstance.h"
#include "support/Files.h"
#include "support/ProgramRuns.h"
#include "support/Unprivileged.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString Program = QStringLiteral(TANAPIKO_BINARY_DIR "/tanapiko");
const QString NoAnswer = QStringLiteral("tanapiko: the running game does not answer\n");
const QStringList Headless{QStringLiteral("-platform"), QStringLiteral("offscreen")};

// The environment of a start from a desktop with no display at all:
// `runtime` as the session's runtime folder, `temporary` as TMPDIR.
QProcessEnvironment startEnvironment(const QString &runtime, const QString &temporary)
{
    QProcessEnvironment environment = withoutDisplay(runtime);
    for (const char *name : {"XDG_ACTIVATION_TOKEN", "DESKTOP_STARTUP_ID"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("TMPDIR"), temporary);
    return environment;
}

// The private folder the game falls back to in `temporary`.
QString fallbackFolder(const QString &temporary)
{
    return temporary + QStringLiteral("/tanapiko-") + QString::number(::geteuid());
}

// True once something takes calls on the socket at path (never blocks on it).
bool takesCalls(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (name.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    const int peer = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const bool answered = ::connect(peer, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    ::close(peer);
    return answered;
}

// A connection to the socket at path, for sending what we like; -1 if none.
int callSocket(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    const int peer = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (::connect(peer, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        ::close(peer);
        return -1;
    }
    return peer;
}

// True when the other end hangs up (or answers) before the deadline.
bool hungUpWithin(int fd, int ms)
{
    const QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        pollfd entry{fd, POLLIN, 0};
        if (::poll(&entry, 1, int(qMax<qint64>(1, deadline.remainingTime()))) > 0) {
            char buffer[64];
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
            if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR))
                return true;
        }
    }
    return false;
}

struct Run {
    int status = -1; // -1: did not end by itself, or crashed
    QString err;
};

// A start that should end at once (another game runs): it is ended if it
// has not within the deadline, which then counts as a failure.
Run finish(QProcess &start)
{
    Run result;
    if (!start.waitForFinished(20000)) {
        start.kill();
        start.waitForFinished();
        result.err = QString::fromLocal8Bit(start.readAllStandardError());
        return result;
    }
    result.status = start.exitStatus() == QProcess::NormalExit ? start.exitCode() : -1;
    result.err = QString::fromLocal8Bit(start.readAllStandardError());
    return result;
}

Run secondStart(const QProcessEnvironment &environment)
{
    QProcess start;
    start.setProcessEnvironment(environment);
    start.start(Program, Headless);
    return finish(start);
}

// A game running headless until the test ends it.
class RunningGame {
public:
    explicit RunningGame(const QProcessEnvironment &environment)
    {
        QProcessEnvironment headless = environment;
        headless.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_game.setProcessEnvironment(headless);
        m_game.start(Program, {});
    }
    ~RunningGame()
    {
        if (m_game.state() != QProcess::NotRunning) {
            ::kill(pid(), SIGCONT);
            ::kill(pid(), SIGKILL);
            m_game.waitForFinished(5000);
        }
    }
    // Up and listening on the socket at path.
    bool listensAt(const QString &socket)
    {
        QElapsedTimer waited;
        waited.start();
        while (!takesCalls(socket) && waited.elapsed() < 20000 && m_game.state() != QProcess::NotRunning)
            QTest::qWait(20);
        return takesCalls(socket) && running();
    }
    bool running() const { return m_game.state() == QProcess::Running; }
    pid_t pid() const { return pid_t(m_game.processId()); }
    QString errors() { return QString::fromLocal8Bit(m_game.readAllStandardError()); }

private:
    QProcess m_game;
};

// Another process holding the lock file at path, as another user's game
// would; as root it is the user "nobody". Ended with the object.
class LockHolder {
public:
    explicit LockHolder(const QString &path)
    {
        int ready[2];
        if (::pipe(ready) != 0)
            return;
        std::fflush(stdout);
        std::fflush(stderr);
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(ready[0]);
            if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(NobodyId) != 0 || ::setuid(NobodyId) != 0))
                ::_exit(3);
            const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
            if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0)
                ::_exit(4);
            (void)!::write(ready[1], "!", 1);
            for (;;)
                ::pause();
        }
        ::close(ready[1]);
        pollfd entry{ready[0], POLLIN, 0};
        char byte = 0;
        m_holding = ::poll(&entry, 1, 10000) > 0 && ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
    }
    ~LockHolder()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    bool holding() const { return m_holding; }

private:
    pid_t m_pid = -1;
    bool m_holding = false;
};

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

bool asRoot()
{
    return ::geteuid() == 0;
}

// The runtime folders a game must not use, and what may be in them.
enum class Place {
    OpenToOthers,        // ours, mode 0777
    OpenToGroup,         // ours, mode 0770
    SharedWithLock,      // mode 1777, a 0666 lock planted and held by another process
    AnotherUsers,        // 0700, owned by "nobody" (root only)
    LockOfAnotherUser,   // ours and private, but the lock in it is nobody's, held (root only)
    LockIsALink,         // ours and private, the lock a link to a file elsewhere
    LinkToPrivateFolder, // a link to a folder of ours
};

// Runs body with the environment variables set in a child process, which
// reports back; the test process keeps its own environment.
template <class Body>
QMap<QString, QString> withEnvironment(const QMap<QByteArray, QByteArray> &variables, Body body)
{
    return inChild(false, NobodyId, [&] {
        for (auto it = variables.begin(); it != variables.end(); ++it)
            qputenv(it.key().constData(), it.value());
        return body();
    });
}

} // namespace

Q_DECLARE_METATYPE(Place)

class TestSecondStart : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(QFile::exists(Program), qPrintable(Program)); }

    // A first game that is stopped takes no calls: every later start, many
    // at once as when a child clicks again and again, gives up and ends
    // with status 0 and one line saying so. Once the game runs again it
    // answers the next start, which ends without a word.
    void stoppedGameNeverHangsASecondStart()
    {
        QTemporaryDir runtime, temporary;
        const QProcessEnvironment environment = startEnvironment(runtime.path(), temporary.path());
        RunningGame first(environment);
        QVERIFY(first.listensAt(runtime.filePath(QStringLiteral("tanapiko.socket"))));
        QCOMPARE(::kill(first.pid(), SIGSTOP), 0);

        constexpr int Starts = 8;
        QProcess starts[Starts];
        for (QProcess &start : starts) {
            start.setProcessEnvironment(environment);
            start.start(Program, Headless);
        }
        for (int i = 0; i < Starts; ++i) {
            const Run result = finish(starts[i]);
            QVERIFY2(result.status == 0, qPrintable(QStringLiteral("start %1: status %2, %3").arg(i).arg(result.status).arg(result.err)));
            QCOMPARE(result.err, NoAnswer);
        }

        QCOMPARE(::kill(first.pid(), SIGCONT), 0);
        const Run after = secondStart(environment);
        QCOMPARE(after.status, 0);
        QCOMPARE(after.err, QString());
        QVERIFY(first.running());
    }

    // Callers that are not a second start of the game: garbage, a length
    // far beyond what a request may be, half a request and silence, more
    // callers at once than are served, one that sends a lot. The game
    // hangs up on each in time, never crashes, and still answers a real
    // second start while the silent ones hold on.
    void strangeCallersCostNothing()
    {
        QTemporaryDir runtime, temporary;
        const QProcessEnvironment environment = startEnvironment(runtime.path(), temporary.path());
        RunningGame game(environment);
        const QString socket = runtime.filePath(QStringLiteral("tanapiko.socket"));
        QVERIFY(game.listensAt(socket));

        QList<int> hangUps; // those the game must hang up on
        const auto send = [&](const QByteArray &bytes) {
            const int fd = callSocket(socket);
            if (fd >= 0 && !bytes.isEmpty())
                (void)::send(fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL);
            return fd;
        };
        hangUps << send("hello, game\n");
        hangUps << send(QByteArray("TNPK\x01\x7f\xff\xff\xff", 9));                // 2 GiB promised
        hangUps << send(QByteArray("TNPK\x01\x00\x00\x00\x40", 9) + "T\x00\x00"); // half a request
        hangUps << send(QByteArray("TNPK\x01\x00\x00\x00\x05", 9) + QByteArray("F\xff\xff\xff\xff", 5)); // a field too long
        QList<int> silent;
        for (int i = 0; i < 40; ++i)
            silent << send({});
        // Far more than a request may hold, sent from a child so the
        // test is not blocked when the game stops reading.
        const pid_t flooder = ::fork();
        if (flooder == 0) {
            const int fd = callSocket(socket);
            const QByteArray block(65536, 'x');
            QByteArray start("TNPK\x01\x00\x10\x00\x00", 9);
            ::send(fd, start.constData(), size_t(start.size()), MSG_NOSIGNAL);
            for (int i = 0; i < 64; ++i)
                if (::send(fd, block.constData(), size_t(block.size()), MSG_NOSIGNAL) < 0)
                    break;
            ::_exit(0);
        }
        for (int fd : hangUps)
            QVERIFY(fd >= 0);

        const Run second = secondStart(environment);
        QCOMPARE(second.status, 0);
        QCOMPARE(second.err, QString());

        for (int i = 0; i < hangUps.size(); ++i)
            QVERIFY2(hungUpWithin(hangUps[i], 20000), qPrintable(QStringLiteral("caller %1 kept waiting").arg(i)));
        for (int fd : silent)
            QVERIFY(hungUpWithin(fd, 20000));
        for (int fd : hangUps + silent)
            ::close(fd);
        int status = 0;
        QCOMPARE(::waitpid(flooder, &status, 0), flooder);
        QVERIFY(game.running());
        const Run again = secondStart(environment);
        QCOMPARE(again.status, 0);
        QCOMPARE(again.err, QString());
    }

    // The launcher's token reaches the running game as the launcher set
    // it: Wayland's before X11's; one that could not travel to a window
    // system (a blank, a line break) is dropped. The program sends no files.
    void tokenReachesTheRunningGame_data()
    {
        QTest::addColumn<QByteArray>("wayland"); // XDG_ACTIVATION_TOKEN
        QTest::addColumn<QByteArray>("x11");     // DESKTOP_STARTUP_ID
        QTest::addColumn<QByteArray>("token");   // what arrives
        QTest::newRow("Wayland") << QByteArray("4d1f0c_TIME123") << QByteArray() << QByteArray("4d1f0c_TIME123");
        QTest::newRow("X11") << QByteArray() << QByteArray("launcher-42-host-tanapiko-0_TIME987")
                             << QByteArray("launcher-42-host-tanapiko-0_TIME987");
        QTest::newRow("both") << QByteArray("wayland-token") << QByteArray("x11-id") << QByteArray("wayland-token");
        QTest::newRow("none") << QByteArray() << QByteArray() << QByteArray();
        QTest::newRow("a blank in it") << QByteArray("two words") << QByteArray() << QByteArray();
    }
    void tokenReachesTheRunningGame()
    {
        QFETCH(QByteArray, wayland);
        QFETCH(QByteArray, x11);
        QFETCH(QByteArray, token);
        QTemporaryDir runtime, temporary;
        const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        QList<platform::SingleInstance::Request> asked;
        {
            platform::SingleInstance running(QStringLiteral("tanapiko"));
            QVERIFY(!running.anotherIsRunning({}));
            running.listen([&](const platform::SingleInstance::Request &request) { asked << request; });

            QProcessEnvironment environment = startEnvironment(runtime.path(), temporary.path());
            if (!wayland.isEmpty())
                environment.insert(QStringLiteral("XDG_ACTIVATION_TOKEN"), QString::fromLatin1(wayland));
            if (!x11.isEmpty())
                environment.insert(QStringLiteral("DESKTOP_STARTUP_ID"), QString::fromLatin1(x11));
            QProcess start;
            start.setProcessEnvironment(environment);
            start.start(Program, Headless);
            QTRY_COMPARE_WITH_TIMEOUT(start.state(), QProcess::NotRunning, 20000);
            QCOMPARE(start.exitStatus(), QProcess::NormalExit);
            QCOMPARE(start.exitCode(), 0);
            QCOMPARE(QString::fromLocal8Bit(start.readAllStandardError()), QString());
        }
        qputenv("XDG_RUNTIME_DIR", savedRuntime);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].activationToken, token);
        QCOMPARE(asked[0].files, QStringList());
    }

    // Files asked for travel whole, whatever their names hold; a name that
    // is not an absolute path is not passed on.
    void filesReachTheRunningGame()
    {
        QTemporaryDir runtime;
        const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        const QStringList files{QStringLiteral("/photos/a.jpg"), QStringLiteral("/with\nline break/b.jpg"),
                                QStringLiteral("/写真/ねこ.jpg"), QStringLiteral("relative.jpg"),
                                QStringLiteral("/") + QString(3000, QLatin1Char('x'))};
        QList<platform::SingleInstance::Request> asked;
        platform::SingleInstance running(QStringLiteral("tanapiko-files"));
        QVERIFY(!running.anotherIsRunning({}));
        running.listen([&](const platform::SingleInstance::Request &request) { asked << request; });

        // The later start in a child, while this process answers.
        std::fflush(stdout);
        std::fflush(stderr);
        const pid_t child = ::fork();
        if (child == 0) {
            platform::SingleInstance later(QStringLiteral("tanapiko-files"));
            const bool another = later.anotherIsRunning({QByteArray("token-1"), files});
            ::_exit(another ? (later.answered() ? 0 : 1) : 2);
        }
        QTRY_COMPARE_WITH_TIMEOUT(asked.size(), 1, 20000);
        int status = -1;
        QDeadlineTimer deadline(20000);
        while (::waitpid(child, &status, WNOHANG) == 0 && !deadline.hasExpired())
            QTest::qWait(10);
        qputenv("XDG_RUNTIME_DIR", savedRuntime);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
        QCOMPARE(asked[0].activationToken, QByteArray("token-1"));
        QStringList absolute = files;
        absolute.removeAll(QStringLiteral("relative.jpg"));
        QCOMPARE(asked[0].files, absolute);
    }

    // A runtime folder that is not the user's own and private is never
    // used, nor a lock in it that is not the user's own: the game starts
    // all the same, meets later starts in its own private folder among
    // the temporary files, and answers them there.
    void untrustedRuntimeFolder_data()
    {
        QTest::addColumn<Place>("place");
        QTest::newRow("open to others") << Place::OpenToOthers;
        QTest::newRow("open to the group") << Place::OpenToGroup;
        QTest::newRow("shared, with a lock held by another") << Place::SharedWithLock;
        QTest::newRow("another user's") << Place::AnotherUsers;
        QTest::newRow("private, with another user's lock held") << Place::LockOfAnotherUser;
        QTest::newRow("private, the lock a link") << Place::LockIsALink;
        QTest::newRow("a link to a private folder") << Place::LinkToPrivateFolder;
    }
    void untrustedRuntimeFolder()
    {
        QFETCH(Place, place);
        const bool needsRoot = place == Place::AnotherUsers || place == Place::LockOfAnotherUser;
        if (needsRoot && !asRoot())
            QSKIP("a second user id needs root");
        QTemporaryDir base, temporary, elsewhere;
        const QString runtime = base.filePath(QStringLiteral("runtime"));
        const QByteArray runtimeName = QFile::encodeName(runtime);
        const QString lock = runtime + QStringLiteral("/tanapiko.lock");
        // The shared folder's parents must let "nobody" through.
        QCOMPARE(::chmod(QFile::encodeName(base.path()).constData(), 0755), 0);
        std::unique_ptr<LockHolder> holder;
        switch (place) {
        case Place::OpenToOthers:
        case Place::OpenToGroup:
            QVERIFY(QDir().mkdir(runtime));
            QCOMPARE(::chmod(runtimeName.constData(), place == Place::OpenToOthers ? 0777 : 0770), 0);
            break;
        case Place::SharedWithLock:
        case Place::LockOfAnotherUser:
            QVERIFY(QDir().mkdir(runtime));
            QVERIFY(writeFile(lock, {}));
            QCOMPARE(::chmod(QFile::encodeName(lock).constData(), 0666), 0);
            if (asRoot())
                QCOMPARE(::chown(QFile::encodeName(lock).constData(), NobodyId, NobodyId), 0);
            QCOMPARE(::chmod(runtimeName.constData(), place == Place::SharedWithLock ? 01777 : 0700), 0);
            if (place == Place::LockOfAnotherUser)
                QCOMPARE(::chmod(runtimeName.constData(), 0711), 0); // so "nobody" reaches its lock
            holder = std::make_unique<LockHolder>(lock);
            QVERIFY(holder->holding());
            if (place == Place::LockOfAnotherUser)
                QCOMPARE(::chmod(runtimeName.constData(), 0700), 0);
            break;
        case Place::AnotherUsers:
            QVERIFY(QDir().mkdir(runtime));
            QCOMPARE(::chmod(runtimeName.constData(), 0700), 0);
            QCOMPARE(::chown(runtimeName.constData(), NobodyId, NobodyId), 0);
            break;
        case Place::LockIsALink:
            QVERIFY(QDir().mkdir(runtime));
            QCOMPARE(::chmod(runtimeName.constData(), 0700), 0);
            QVERIFY(writeFile(elsewhere.filePath(QStringLiteral("target")), "keep"));
            QVERIFY(QFile::link(elsewhere.filePath(QStringLiteral("target")), lock));
            break;
        case Place::LinkToPrivateFolder:
            QVERIFY(QFile::link(elsewhere.path(), runtime));
            break;
        }
        const QStringList before = entriesOf(runtime);

        const QProcessEnvironment environment = startEnvironment(runtime, temporary.path());
        RunningGame game(environment);
        const QString own = fallbackFolder(temporary.path());
        QVERIFY2(game.listensAt(own + QStringLiteral("/tanapiko.socket")), qPrintable(game.errors()));
        struct stat info {};
        QCOMPARE(::lstat(QFile::encodeName(own).constData(), &info), 0);
        QVERIFY(S_ISDIR(info.st_mode));
        QCOMPARE(info.st_uid, ::geteuid());
        QCOMPARE(info.st_mode & 0777, mode_t(0700));

        const Run second = secondStart(environment);
        QCOMPARE(second.status, 0);
        QCOMPARE(second.err, QString());
        QVERIFY(game.running());
        // Nothing of the game's in the folder it does not trust.
        QCOMPARE(entriesOf(runtime), before);
        if (place == Place::LockIsALink)
            QCOMPARE(QFile(elsewhere.filePath(QStringLiteral("target"))).size(), qint64(4));
    }

    // No safe place at all (the runtime folder open to others, and what
    // stands at the private folder's place among the temporary files not
    // ours to trust): every start plays, without the one-game check, and
    // nothing is left in either place.
    void noSafePlacePlays_data()
    {
        QTest::addColumn<QString>("inTheWay"); // at the private folder's place
        QTest::newRow("a file") << QStringLiteral("file");
        QTest::newRow("a folder open to others") << QStringLiteral("open folder");
        QTest::newRow("a link to a private folder") << QStringLiteral("link");
    }
    void noSafePlacePlays()
    {
        QFETCH(QString, inTheWay);
        QTemporaryDir runtime, temporary, elsewhere;
        QCOMPARE(::chmod(QFile::encodeName(runtime.path()).constData(), 0777), 0);
        const QString own = fallbackFolder(temporary.path());
        if (inTheWay == QLatin1String("file"))
            QVERIFY(writeFile(own, "x"));
        else if (inTheWay == QLatin1String("open folder"))
            QVERIFY(QDir().mkdir(own) && ::chmod(QFile::encodeName(own).constData(), 0777) == 0);
        else
            QVERIFY(QFile::link(elsewhere.path(), own));
        const QStringList runtimeBefore = entriesOf(runtime.path());
        const QStringList temporaryBefore = entriesOf(temporary.path());

        const auto report = withEnvironment({{"XDG_RUNTIME_DIR", QFile::encodeName(runtime.path())},
                                             {"TMPDIR", QFile::encodeName(temporary.path())}},
                                            [] {
            ::alarm(20);
            platform::SingleInstance first(QStringLiteral("tanapiko"));
            platform::SingleInstance second(QStringLiteral("tanapiko"));
            const bool firstSeesAnother = first.anotherIsRunning({});
            first.listen([](const platform::SingleInstance::Request &) {});
            const bool secondSeesAnother = second.anotherIsRunning({});
            return reportLine(QStringLiteral("first"), firstSeesAnother ? QStringLiteral("waits") : QStringLiteral("plays"))
                   + reportLine(QStringLiteral("second"), secondSeesAnother ? QStringLiteral("waits") : QStringLiteral("plays"));
        });
        QCOMPARE(report.value(QStringLiteral("exit")), QStringLiteral("0"));
        QCOMPARE(report.value(QStringLiteral("first")), QStringLiteral("plays"));
        QCOMPARE(report.value(QStringLiteral("second")), QStringLiteral("plays"));
        QCOMPARE(entriesOf(runtime.path()), runtimeBefore);
        QCOMPARE(entriesOf(temporary.path()), temporaryBefore);
        QCOMPARE(entriesOf(elsewhere.path()), QStringList());
    }
};

QTEST_MAIN(TestSecondStart)
#include "tst_second_start.moc"
