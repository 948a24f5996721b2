// What the game sounds like, heard through a private sound server with a
// silent output whose monitor is recorded: a snap is heard and a miss is
// not, the tune follows the last piece, the switch silences a whole game,
// and the game plays on when the server freezes or is gone.
#include "support/Harness.h"
#include "support/Pieces.h"
#include "assets/GameSounds.h"
#include "platform/Sound.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <csignal>
#include <cmath>
#include <vector>

using namespace platform;

namespace {

constexpr int Rate = 44100;

std::vector<qint16> samplesOf(const QByteArray &raw)
{
    std::vector<qint16> samples(std::size_t(raw.size() / 2));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = qFromLittleEndian<qint16>(raw.constData() + 2 * i);
    return samples;
}

double energyOf(const std::vector<qint16> &samples, std::size_t from = 0, std::size_t to = SIZE_MAX)
{
    double sum = 0;
    for (std::size_t i = from; i < std::min(to, samples.size()); ++i)
        sum += double(samples[i]) * samples[i];
    return sum;
}

// The energy of one of the game's sounds, as the file holds it.
double energyOfSound(const QString &name)
{
    QFile file(sourcePath(QStringLiteral("assets/sounds/%1.wav").arg(name)));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray wav = file.readAll();
    const qsizetype data = wav.indexOf("data");
    return energyOf(samplesOf(wav.mid(data + 8)));
}

// A sound server of our own, with an output that plays into nothing and a
// monitor of it that we record.
class SoundServer {
public:
    bool start()
    {
        const QString server = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        if (server.isEmpty() || !m_folder.isValid())
            return false;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), m_folder.path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_folder.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_folder.path());
        m_server.setProcessEnvironment(environment);
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_server.start(server, {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                                QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--system=false"),
                                QStringLiteral("--disallow-exit"),
                                QStringLiteral("--load=module-null-sink sink_name=rec"),
                                QStringLiteral("--load=module-native-protocol-unix socket=%1 auth-anonymous=1")
                                    .arg(socket())});
        if (!m_server.waitForStarted(5000))
            return false;
        QElapsedTimer waited;
        waited.start();
        while (!QFile::exists(socket()) && waited.elapsed() < 10000)
            QTest::qWait(50);
        return QFile::exists(socket());
    }

    ~SoundServer()
    {
        if (m_server.state() != QProcess::NotRunning) {
            ::kill(pid_t(m_server.processId()), SIGCONT);
            m_server.kill();
            m_server.waitForFinished(5000);
        }
    }

    QString socket() const { return m_folder.filePath(QStringLiteral("native")); }
    QString address() const { return QStringLiteral("unix:") + socket(); }
    void freeze() { ::kill(pid_t(m_server.processId()), SIGSTOP); }
    void thaw() { ::kill(pid_t(m_server.processId()), SIGCONT); }
    void end()
    {
        thaw();
        m_server.kill();
        m_server.waitForFinished(5000);
    }

private:
    QTemporaryDir m_folder;
    QProcess m_server;
};

// What the silent output plays, from start() to stop().
class Recording {
public:
    explicit Recording(const QString &server)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PULSE_SERVER"), server);
        m_recorder.setProcessEnvironment(environment);
        QObject::connect(&m_recorder, &QProcess::readyReadStandardOutput,
                         [this] { m_raw += m_recorder.readAllStandardOutput(); });
    }

    bool start()
    {
        m_raw.clear();
        m_recorder.start(QStringLiteral("parec"),
                         {QStringLiteral("-d"), QStringLiteral("rec.monitor"), QStringLiteral("--raw"),
                          QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(Rate),
                          QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=10")});
        if (!m_recorder.waitForStarted(5000))
            return false;
        // Recording once the first silence comes through.
        QElapsedTimer waited;
        waited.start();
        while (m_raw.isEmpty() && waited.elapsed() < 5000)
            QTest::qWait(10);
        return !m_raw.isEmpty();
    }

    // What came through after `milliseconds` more.
    std::vector<qint16> stopAfter(int milliseconds)
    {
        QTest::qWait(milliseconds);
        m_recorder.terminate();
        m_recorder.waitForFinished(5000);
        m_raw += m_recorder.readAllStandardOutput();
        return samplesOf(m_raw);
    }

private:
    QProcess m_recorder;
    QByteArray m_raw;
};

// Take piece i up and wait until its blip is over.
void takeUp(GameWindow &g, Integer i)
{
    g.pickUp(i, 0, 0);
    QTest::qWait(400);
}

// Carry the piece taken up to (x, y) and let go.
void letGoAt(GameWindow &g, Integer i, Spot to)
{
    const PictureBox &box = g.pieces[i];
    g.carry(i, to.x - box.left(), to.y - box.top());
    g.drop(i);
}

} // namespace

class TestSound : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty())
            QSKIP("pulseaudio and parec (Debian: pulseaudio, pulseaudio-utils) are needed to hear the game");
        QVERIFY(m_server.start());
        qputenv("PULSE_SERVER", m_server.address().toLocal8Bit());
        sound::testing::setBackendPath(QStringLiteral(TANAPIKO_BINARY_DIR "/plugins/libtanapiko-sound.so"));
        QVERIFY(QFile::exists(QStringLiteral(TANAPIKO_BINARY_DIR "/plugins/libtanapiko-sound.so")));
        for (const char *name : {"pickup", "snap", "finish", "levelup", "timeup"})
            QVERIFY2(energyOfSound(QLatin1String(name)) > 0, name);

        // The library loaded and the server met, as the program does once
        // its first window is up: a sound asked for is then heard whole.
        sound::prepare();
        Recording first(m_server.address());
        QVERIFY(first.start());
        QTest::qWait(1500);
        sound::play(gameSounds::timeUp());
        QVERIFY(std::abs(energyOf(first.stopAfter(1500)) - energyOfSound(QStringLiteral("timeup")))
                < 0.25 * energyOfSound(QStringLiteral("timeup")));
    }

    void init()
    {
        sound::setOn(true);
        QSettings().remove(QStringLiteral("sound/on"));
    }

    // Taken up (and its blip over), a piece dropped off its cell makes no
    // sound; dropped on its cell it pops, at the level of its file.
    void snapIsHeardAndMissIsNot()
    {
        Harness h;
        GameWindow &g = h.openGame();
        const std::vector<Spot> homes = layOut(g, false);
        g.start();
        const Spot home = homes[7];

        takeUp(g, 7);
        Recording miss(m_server.address());
        QVERIFY(miss.start());
        letGoAt(g, 7, {home.x + 400, home.y + 400});
        QVERIFY(!GameWindowProbe(g).pieceFixed(7));
        const double missed = energyOf(miss.stopAfter(800));

        takeUp(g, 7);
        Recording snap(m_server.address());
        QVERIFY(snap.start());
        letGoAt(g, 7, home);
        QVERIFY(GameWindowProbe(g).pieceFixed(7));
        const double snapped = energyOf(snap.stopAfter(800));

        const double pop = energyOfSound(QStringLiteral("snap"));
        QVERIFY2(missed < 0.01 * pop, qPrintable(QStringLiteral("a miss sounds: %1").arg(missed)));
        QVERIFY2(std::abs(snapped - pop) < 0.25 * pop,
                 qPrintable(QStringLiteral("a snap sounds %1, the pop is %2").arg(snapped).arg(pop)));
    }

    // The last piece's pop, then the tune: the fanfare when it unlocks the
    // next picture, the plain tune for an older picture or a child's game.
    void tuneFollowsTheLastPiece_data()
    {
        QTest::addColumn<bool>("child");
        QTest::addColumn<QByteArray>("level");
        QTest::addColumn<QString>("tune");
        QTest::newRow("adult, newest picture") << false << QByteArray("0\r\n") << QStringLiteral("levelup");
        QTest::newRow("adult, older picture") << false << QByteArray("3\r\n") << QStringLiteral("finish");
        QTest::newRow("child") << true << QByteArray("1\r\n") << QStringLiteral("finish");
    }
    void tuneFollowsTheLastPiece()
    {
        QFETCH(bool, child);
        QFETCH(QByteArray, level);
        QFETCH(QString, tune);
        Harness h;
        h.writeProgress(level);
        GameWindow &g = h.openGame();
        const std::vector<Spot> homes = layOut(g, child);
        g.start();
        const int last = piecesOf(child);
        for (int i = 1; i < last; ++i)
            carryPieceTo(g, Integer(i), homes[i]);
        takeUp(g, Integer(last)); // the earlier pops fade meanwhile

        Recording end(m_server.address());
        QVERIFY(end.start());
        letGoAt(g, Integer(last), homes[last]);
        QVERIFY(!g.resultLabel.text().isEmpty());
        const std::vector<qint16> heard = end.stopAfter(2600);

        const double pop = energyOfSound(QStringLiteral("snap"));
        const double expected = pop + energyOfSound(tune);
        const double total = energyOf(heard);
        QVERIFY2(std::abs(total - expected) < 0.25 * expected,
                 qPrintable(QStringLiteral("heard %1, expected %2").arg(total).arg(expected)));
        // The tune waits for the pop: while the pop sounds, nothing of the
        // tune is heard yet.
        std::size_t onset = 0;
        while (onset < heard.size() && std::abs(heard[onset]) < 500)
            ++onset;
        const double first = energyOf(heard, onset, onset + std::size_t(Rate * 0.15));
        QVERIFY2(first < 1.25 * pop, qPrintable(QStringLiteral("first 150 ms: %1, the pop: %2").arg(first).arg(pop)));
    }

    // Switched off, a whole game is silent and the choice outlives the window;
    // switched on again, it is heard.
    void switchSilencesAWholeGame()
    {
        {
            Harness h;
            h.writeProgress("1\r\n");
            GameWindow &g = h.openGame();
            QVERIFY(g.soundButton.isOn());
            g.soundButton.clickForTest();
            QVERIFY(!g.soundButton.isOn());
            QVERIFY(!sound::isOn());
            QVERIFY(g.soundButton.widget()->accessibleName().contains(QStringLiteral("オフ")));

            Recording game(m_server.address());
            QVERIFY(game.start());
            const std::vector<Spot> homes = layOut(g, true);
            g.start();
            for (int i = 1; i <= 9; ++i)
                carryPieceTo(g, Integer(i), homes[i]);
            QVERIFY(g.resultLabel.text().startsWith(QStringLiteral("できた！")));
            const std::vector<qint16> heard = game.stopAfter(2500);
            const auto loudest = std::max_element(heard.begin(), heard.end(),
                                                  [](qint16 a, qint16 b) { return std::abs(a) < std::abs(b); });
            QVERIFY(!heard.empty());
            QCOMPARE(int(*loudest), 0);
        }
        {
            // The next window keeps the choice; the M key switches it back.
            Harness h;
            GameWindow &g = h.openGame();
            QVERIFY(!g.soundButton.isOn());
            QTest::keyClick(g.window(), Qt::Key_M);
            QVERIFY(g.soundButton.isOn());
            QVERIFY(sound::isOn());
            layOut(g, false);
            g.start();
            Recording on(m_server.address());
            QVERIFY(on.start());
            carryPieceTo(g, 3, {300, 300});
            QVERIFY(energyOf(on.stopAfter(800)) > 0.5 * energyOfSound(QStringLiteral("pickup")));
        }
    }

    // A frozen server holds nothing up: the piece follows every move while
    // sounds are asked for, and once the server wakes, sounds come again.
    void gameGoesOnWhileTheServerIsFrozen()
    {
        Harness h;
        GameWindow &g = h.openGame();
        const std::vector<Spot> homes = layOut(g, false);
        g.start();
        m_server.freeze();
        QElapsedTimer played;
        played.start();
        for (int round = 0; round < 20; ++round) {
            const Integer i = Integer(1 + round % 25);
            g.pickUp(i, 0, 0);
            for (int step = 1; step <= 50; ++step) {
                const Twips left = g.pieces[i].left();
                g.carry(i, 15, 15);
                QCOMPARE(g.pieces[i].left(), left + 15);
            }
            g.drop(i);
        }
        carryPieceTo(g, 25, homes[25]); // a snap, too
        QVERIFY(GameWindowProbe(g).pieceFixed(25));
        // Generous: a game that waited for the server would never get here.
        QVERIFY2(played.elapsed() < 10000, "the game waited for the frozen sound server");
        m_server.thaw();

        QTest::qWait(2000); // what was stuck is given up or played
        Recording after(m_server.address());
        QVERIFY(after.start());
        carryPieceTo(g, 2, {homes[2].x + 500, homes[2].y + 500});
        QVERIFY(energyOf(after.stopAfter(1000)) > 0.5 * energyOfSound(QStringLiteral("pickup")));
    }

    // With no server at all a whole game plays through, silently and
    // without a message.
    void gameGoesOnWithoutAServer()
    {
        m_server.end();
        Harness h;
        GameWindow &g = h.openGame();
        const std::vector<Spot> homes = layOut(g, false);
        g.start();
        QElapsedTimer played;
        played.start();
        for (int i = 1; i <= 25; ++i) {
            carryPieceTo(g, Integer(i), {homes[i].x + 900, homes[i].y});
            carryPieceTo(g, Integer(i), homes[i]);
            QTest::qWait(5);
        }
        QCOMPARE(g.resultLabel.text().left(4), QStringLiteral("クリア！"));
        QVERIFY(h.messages.isEmpty());
        QVERIFY2(played.elapsed() < 10000, "the game waited for a missing sound server");
    }

private:
    SoundServer m_server;
};

QTEST_MAIN(TestSound)
#include "tst_sound.moc"
