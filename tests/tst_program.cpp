// The program as a desktop starts it: its options, help and version without
// a display, refusals with status 2, and one game at a time per user.
#include "program/CommandLine.h"
#include "support/ProgramRuns.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const QString Program = QStringLiteral(TANAPIKO_BINARY_DIR "/tanapiko");

// A game running headless with its own runtime folder, until it is ended.
class RunningGame {
public:
    explicit RunningGame(const QString &runtime)
    {
        QProcessEnvironment environment = withoutDisplay(runtime);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_game.setProcessEnvironment(environment);
        m_game.start(Program, {});
        m_socket = runtime + QStringLiteral("/tanapiko.socket");
    }
    ~RunningGame() { kill(); }

    // Up and listening for a later start (a socket left by a game that was
    // killed does not count: it takes no calls).
    bool listening()
    {
        QElapsedTimer waited;
        waited.start();
        while (!takesCalls() && waited.elapsed() < 20000 && m_game.state() != QProcess::NotRunning)
            QTest::qWait(20);
        return takesCalls() && m_game.state() == QProcess::Running;
    }
    bool running() const { return m_game.state() == QProcess::Running; }
    void kill()
    {
        if (m_game.state() != QProcess::NotRunning) {
            ::kill(pid_t(m_game.processId()), SIGKILL);
            m_game.waitForFinished(5000);
        }
    }

private:
    bool takesCalls() const
    {
        const QByteArray path = QFile::encodeName(m_socket);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (path.size() >= qsizetype(sizeof address.sun_path))
            return false;
        std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
        const int peer = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const bool answered = ::connect(peer, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
        ::close(peer);
        return answered;
    }

    QProcess m_game;
    QString m_socket;
};

} // namespace

class TestProgram : public QObject {
    Q_OBJECT

private slots:
    // A zoom larger than the screen holds is lowered to the largest that
    // fits, with one line saying so; the game plays on. Qt's offscreen
    // screen, this test's and the game's, is no larger than 800 x 800.
    void zoomTooLargeIsLowered()
    {
        QTemporaryDir runtime;
        QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QProcessEnvironment environment = withoutDisplay(runtime.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess game;
        game.setProcessEnvironment(environment);
        game.start(Program, {QStringLiteral("--zoom"), QStringLiteral("4")});
        QByteArray said;
        QTRY_VERIFY_WITH_TIMEOUT((said += game.readAllStandardError()).contains('\n'), 20000);
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        QVERIFY(screen.width() <= 800 && screen.height() <= 800);
        QCOMPARE(QString::fromLocal8Bit(said).section(QLatin1Char('\n'), 0, 0),
                 QStringLiteral("tanapiko: --zoom 4 does not fit this %1 x %2 screen; drawing at 1")
                     .arg(screen.width())
                     .arg(screen.height()));
        QCOMPARE(game.state(), QProcess::Running);
        game.kill();
        game.waitForFinished(5000);
    }

    void initTestCase() { QVERIFY2(QFile::exists(Program), qPrintable(Program)); }

    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("action");
        QTest::addColumn<double>("zoom"); // 0: none given
        using A = CommandLine::Action;
        const auto row = [](const char *name, QStringList arguments, A action, double zoom = 0) {
            QTest::newRow(name) << arguments << int(action) << zoom;
        };
        row("nothing", {}, A::Play);
        row("--zoom 1", {"--zoom", "1"}, A::Play, 1);
        row("--zoom=2.5", {"--zoom=2.5"}, A::Play, 2.5);
        row("--zoom 4", {"--zoom", "4"}, A::Play, 4);
        row("--zoom 1.8 and Qt's -platform", {"-platform", "offscreen", "--zoom", "1.8"}, A::Play, 1.8);
        row("Qt's --style=fusion", {"--style=fusion"}, A::Play);
        row("Qt's -style fusion -reverse", {"-style", "fusion", "-reverse"}, A::Play);
        row("--help", {"--help"}, A::ShowHelp);
        row("-h", {"-h"}, A::ShowHelp);
        row("--version", {"--version"}, A::ShowVersion);
        row("--zoom 0.5", {"--zoom", "0.5"}, A::RefuseValue);
        row("--zoom 9", {"--zoom", "9"}, A::RefuseValue);
        row("--zoom big", {"--zoom", "big"}, A::RefuseValue);
        row("--zoom 1,5", {"--zoom", "1,5"}, A::RefuseValue);
        row("--zoom nan", {"--zoom", "nan"}, A::RefuseValue);
        row("--zoom alone", {"--zoom"}, A::RefuseValue);
        row("--frob", {"--frob"}, A::RefuseOption);
        row("-x", {"-x"}, A::RefuseOption);
    }

    // Any other argument is a photo for the family's pictures, made
    // absolute here so a running game finds it from its own folder.
    void photosOnTheCommandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("photos"); // relative to the current folder
        QTest::newRow("one") << QStringList{"picture.jpg"} << QStringList{"picture.jpg"};
        QTest::newRow("several, with options between")
            << QStringList{"a.jpg", "--zoom", "2", "sub/b.png", "-platform", "offscreen", "../c.webp"}
            << QStringList{"a.jpg", "sub/b.png", "../c.webp"};
        QTest::newRow("after --, a name like an option") << QStringList{"--", "-odd.jpg", "--zoom"}
                                                         << QStringList{"-odd.jpg", "--zoom"};
        QTest::newRow("an absolute path stays") << QStringList{"/tmp/x.jpg"} << QStringList{"/tmp/x.jpg"};
    }
    void photosOnTheCommandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, photos);
        const CommandLine line = parseCommandLine(arguments);
        QCOMPARE(int(line.action), int(CommandLine::Action::Play));
        QStringList expected;
        for (const QString &photo : photos)
            expected << QDir::cleanPath(QDir::current().absoluteFilePath(photo));
        QCOMPARE(line.photos, expected);
        for (const QString &photo : line.photos)
            QVERIFY(QFileInfo(photo).isAbsolute());
    }

    void commandLineRefusals()
    {
        QCOMPARE(int(parseCommandLine({"--frob", "a.jpg"}).action), int(CommandLine::Action::RefuseOption));
        QCOMPARE(int(parseCommandLine({"a.jpg", "-x"}).action), int(CommandLine::Action::RefuseOption));
    }
    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, action);
        QFETCH(double, zoom);
        const CommandLine line = parseCommandLine(arguments);
        QCOMPARE(int(line.action), action);
        if (zoom > 0)
            QCOMPARE(line.zoom.value_or(0), zoom);
        const bool refused = line.action == CommandLine::Action::RefuseOption
                             || line.action == CommandLine::Action::RefuseValue;
        QCOMPARE(!line.error.isEmpty(), refused);
        QVERIFY(!line.error.contains(QLatin1Char('\n')));
    }

    // Help and version need no display; refusals say why on one line, and an
    // unknown option adds the usage; nothing is opened.
    void answersWithoutADisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");      // begins with, on standard output
        QTest::addColumn<QString>("errFirst"); // the first line on standard error
        QTest::addColumn<bool>("usage");       // the usage follows on standard error
        QTest::newRow("--help") << QStringList{"--help"} << 0 << "Usage: tanapiko" << "" << false;
        QTest::newRow("--version") << QStringList{"--version"} << 0 << "tanapiko 1.0.0\n" << "" << false;
        QTest::newRow("--zoom big") << QStringList{"--zoom", "big"} << 2 << ""
                                    << "tanapiko: --zoom takes a number from 1 to 4, not 'big'" << false;
        QTest::newRow("--zoom 0.5") << QStringList{"--zoom", "0.5"} << 2 << ""
                                    << "tanapiko: --zoom takes a number from 1 to 4, not '0.5'" << false;
        QTest::newRow("--zoom 9") << QStringList{"--zoom", "9"} << 2 << ""
                                  << "tanapiko: --zoom takes a number from 1 to 4, not '9'" << false;
        QTest::newRow("--frob") << QStringList{"--frob"} << 2 << "" << "tanapiko: unknown option '--frob'" << true;
    }
    void answersWithoutADisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, errFirst);
        QFETCH(bool, usage);
        QTemporaryDir runtime;
        const ProgramRun result = runProgram(Program, arguments, withoutDisplay(runtime.path()));
        QCOMPARE(result.status, status);
        if (out.isEmpty())
            QVERIFY2(result.out.isEmpty(), qPrintable(result.out));
        else
            QVERIFY2(result.out.startsWith(out), qPrintable(result.out));
        const QStringList errLines = result.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        if (errFirst.isEmpty()) {
            QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
        } else {
            QCOMPARE(errLines.value(0), errFirst);
            QCOMPARE(errLines.size() > 1, usage);
            if (usage)
                QVERIFY(result.err.contains(QStringLiteral("Usage: tanapiko")));
        }
        if (arguments.first() == QLatin1String("--help"))
            QVERIFY(result.out.contains(QStringLiteral("--zoom F")));
        // Nothing was started: no lock, no socket.
        QVERIFY(!QFile::exists(runtime.filePath(QStringLiteral("tanapiko.socket"))));
    }

    // Started where no display answers (none named, or one that is not
    // there), the program says so on one line and ends with status 1,
    // rather than letting Qt abort; nothing of the game is left running.
    void noDisplaySaysSo_data()
    {
        QTest::addColumn<QString>("platform"); // QT_QPA_PLATFORM; empty: unset
        QTest::addColumn<QString>("display");  // DISPLAY; empty: unset
        QTest::addColumn<QString>("wayland");  // WAYLAND_DISPLAY; empty: unset
        QTest::newRow("nothing set") << "" << "" << "";
        QTest::newRow("X11 asked, no display") << "xcb" << "" << "";
        QTest::newRow("X11 at a display that is not there") << "xcb" << ":9999" << "";
        QTest::newRow("Wayland at a socket that is not there") << "wayland" << "" << "no-such-wayland";
        QTest::newRow("either, neither there") << "wayland;xcb" << ":9999" << "no-such-wayland";
    }
    void noDisplaySaysSo()
    {
        QFETCH(QString, platform);
        QFETCH(QString, display);
        QFETCH(QString, wayland);
        QTemporaryDir runtime;
        QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QProcessEnvironment environment = withoutDisplay(runtime.path());
        if (!platform.isEmpty())
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        if (!display.isEmpty())
            environment.insert(QStringLiteral("DISPLAY"), display);
        if (!wayland.isEmpty())
            environment.insert(QStringLiteral("WAYLAND_DISPLAY"), wayland);
        environment.remove(QStringLiteral("XDG_SESSION_TYPE"));
        const ProgramRun result = runProgram(Program, {}, environment);
        QCOMPARE(result.status, 1);
        QCOMPARE(result.err, QStringLiteral("tanapiko needs a graphical desktop: no display found "
                                            "(DISPLAY / WAYLAND_DISPLAY not set or not reachable).\n"));
        QVERIFY2(result.out.isEmpty(), qPrintable(result.out));
        // A later start is not taken for a second one.
        QVERIFY(!QFile::exists(runtime.filePath(QStringLiteral("tanapiko.socket"))));

        // In the language asked for, still one line.
        const ProgramRun german = runProgram(Program, {QStringLiteral("--lang"), QStringLiteral("de")}, environment);
        QCOMPARE(german.status, 1);
        QCOMPARE(german.err.count(QLatin1Char('\n')), 1);
        QVERIFY2(german.err.contains(QStringLiteral("Anzeige")) && german.err.contains(QStringLiteral("WAYLAND_DISPLAY")),
                 qPrintable(german.err));
    }

    // A second start while a game runs asks it to come forward and ends at
    // once; a game elsewhere (another runtime folder) is not seen; a game that
    // was killed stops no one.
    void oneGameAtATime()
    {
        QTemporaryDir runtime;
        QTemporaryDir otherSession;
        RunningGame first(runtime.path());
        QVERIFY(first.listening());

        const ProgramRun second =
            runProgram(Program, {QStringLiteral("-platform"), QStringLiteral("offscreen")}, withoutDisplay(runtime.path()));
        QCOMPARE(second.status, 0);
        QVERIFY2(second.err.isEmpty(), qPrintable(second.err));
        QVERIFY(first.running());

        RunningGame elsewhere(otherSession.path());
        QVERIFY(elsewhere.listening());
        QVERIFY(first.running());
        elsewhere.kill();

        first.kill();
        RunningGame next(runtime.path());
        QVERIFY(next.listening()); // the lock went with the killed game
        const ProgramRun after =
            runProgram(Program, {QStringLiteral("-platform"), QStringLiteral("offscreen")}, withoutDisplay(runtime.path()));
        QCOMPARE(after.status, 0);
        QVERIFY(next.running());
    }
};

QTEST_MAIN(TestProgram)
#include "tst_program.moc"
