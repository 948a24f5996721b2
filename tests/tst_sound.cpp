// What the game sounds like, heard through a private sound server with a
// silent output whose monitor is recorded: a snap is heard and a miss is
// not, the tune follows the last piece, the switch silences a whole game,
// and the game plays on when the server freezes or is gone. Each check
// waits, with a generous deadline, for the sound library to be handed the
// sounds and for the recording to hear them out; how soon that happens is
// measured by bench/soundlatency, not here.
#include "support/Harness.h"
#include "support/Pieces.h"
#include "assets/GameSounds.h"
#include "platform/Sound.h"

#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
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
        return QTest::qWaitFor([this] { return QFile::exists(socket()); }, 10000);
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

// A stretch of the recording this long with nothing in it: whatever
// played before is over.
constexpr std::size_t QuietSamples = Rate * 4 / 10;
// Generous: a loaded machine may be slow to play and to record.
constexpr int DeadlineMs = 20000;

// How many samples at the recording's end are (all but) silent.
std::size_t quietTail(const std::vector<qint16> &samples)
{
    std::size_t quiet = 0;
    while (quiet < samples.size() && std::abs(samples[samples.size() - 1 - quiet]) < 8)
        ++quiet;
    return quiet;
}

// Where the first sound in the recording begins; its size when there is none.
std::size_t onsetOf(const std::vector<qint16> &samples)
{
    std::size_t onset = 0;
    while (onset < samples.size() && std::abs(samples[onset]) < 500)
        ++onset;
    return onset;
}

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
    ~Recording() { stop(); }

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
        return QTest::qWaitFor([this] { return !m_raw.isEmpty(); }, DeadlineMs);
    }

    std::vector<qint16> heard() const { return samplesOf(m_raw); }

    // Waits until at least `energy` has been heard and a stretch of silence
    // has followed: the sounds asked for are over. False at the deadline.
    bool waitUntilOver(double energy)
    {
        return QTest::qWaitFor(
            [&] {
                const std::vector<qint16> samples = heard();
                return energyOf(samples) >= energy && quietTail(samples) >= QuietSamples;
            },
            DeadlineMs);
    }

    // Waits until the recording ends in a stretch of silence, whatever came
    // before it.
    bool waitForQuiet()
    {
        return QTest::qWaitFor([&] { return quietTail(heard()) >= QuietSamples; }, DeadlineMs);
    }

    // Everything heard.
    std::vector<qint16> stop()
    {
        if (m_recorder.state() != QProcess::NotRunning) {
            m_recorder.terminate();
            m_recorder.waitForFinished(5000);
            m_raw += m_recorder.readAllStandardOutput();
        }
        return heard();
    }

private:
    QProcess m_recorder;
    QByteArray m_raw;
};

// A game that waits for the sound server would hang the test until ctest
// gives up on it; this ends it at once with the reason instead. The limit
// only tells a hang from slowness: how long the game waits is measured by
// bench/soundlatency.
class HangGuard {
public:
    explicit HangGuard(const char *what)
        : m_thread([this, what] {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (!m_woken.wait_for(lock, std::chrono::minutes(2), [this] { return m_done; })) {
                std::fprintf(stderr, "FAIL! %s\n", what);
                std::_Exit(1);
            }
        })
    {
    }
    ~HangGuard()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
        }
        m_woken.notify_one();
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_woken;
    bool m_done = false;
    std::thread m_thread;
};

// Carry the piece taken up until its top left corner lies at `to`, and let go.
void letGoAt(GameWindow &g, int i, Spot to)
{
    const Piece &piece = g.puzzle().piece(i);
    g.carry(i, to.x - piece.left, to.y - piece.top);
    g.drop(i);
}

int soundsStarted()
{
    return sound::testing::soundsStarted();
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
        const int started = soundsStarted();
        sound::play(gameSounds::timeUp());
        QTRY_COMPARE_WITH_TIMEOUT(soundsStarted(), started + 1, DeadlineMs);
        const double timeUp = energyOfSound(QStringLiteral("timeup"));
        QVERIFY(first.waitUntilOver(0.75 * timeUp));
        const double heard = energyOf(first.stop());
        QVERIFY2(std::abs(heard - timeUp) < 0.25 * timeUp,
                 qPrintable(QStringLiteral("heard %1, the sound is %2").arg(heard).arg(timeUp)));
    }

    void init()
    {
        sound::setOn(true);
        QSettings().remove(QStringLiteral("sound/on"));
    }

    // Taken up, a piece blips; dropped off its cell it makes no sound;
    // dropped on its cell it pops, at the level of its file.
    void snapIsHeardAndMissIsNot()
    {
        Harness h;
        GameWindow &g = h.openGame();
        layOut(g, false);
        g.start(TestSeed);
        const Spot home = homeOf(g, 7);
        const double blip = energyOfSound(QStringLiteral("pickup"));
        const double pop = energyOfSound(QStringLiteral("snap"));

        Recording taken(m_server.address());
        QVERIFY(taken.start());
        int started = soundsStarted();
        g.pickUp(7, 0, 0);
        QTRY_COMPARE_WITH_TIMEOUT(soundsStarted(), started + 1, DeadlineMs);
        QVERIFY(taken.waitUntilOver(0.75 * blip));
        const double takenUp = energyOf(taken.stop());
        QVERIFY2(std::abs(takenUp - blip) < 0.25 * blip,
                 qPrintable(QStringLiteral("a piece taken up sounds %1, the blip is %2").arg(takenUp).arg(blip)));

        // The miss, then the piece taken up again: once its blip is heard,
        // whatever the miss asked for would have been heard before it.
        Recording miss(m_server.address());
        QVERIFY(miss.start());
        started = soundsStarted();
        letGoAt(g, 7, {home.x + 400, home.y + 400});
        QVERIFY(!g.puzzle().piece(7).fixed);
        QCOMPARE(g.pieces[7].left(), home.x + 400);
        g.pickUp(7, 0, 0);
        QTRY_VERIFY_WITH_TIMEOUT(soundsStarted() > started, DeadlineMs);
        QVERIFY(miss.waitUntilOver(0.75 * blip));
        const double missAndBlip = energyOf(miss.stop());
        // Only the blip was handed to the sound library, and only the blip
        // is heard: a pop would add half a blip.
        QCOMPARE(soundsStarted(), started + 1);
        QVERIFY2(std::abs(missAndBlip - blip) < 0.25 * blip,
                 qPrintable(QStringLiteral("a miss and a blip sound %1, the blip is %2, the pop %3")
                                .arg(missAndBlip).arg(blip).arg(pop)));

        Recording snap(m_server.address());
        QVERIFY(snap.start());
        started = soundsStarted();
        letGoAt(g, 7, home);
        QVERIFY(g.puzzle().piece(7).fixed);
        QTRY_COMPARE_WITH_TIMEOUT(soundsStarted(), started + 1, DeadlineMs);
        QVERIFY(snap.waitUntilOver(0.75 * pop));
        const double snapped = energyOf(snap.stop());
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
        g.start(TestSeed);
        const int last = piecesOf(child);

        // Every piece but the last home, the last taken up: those blips and
        // pops (as many as the sound thread keeps of a burst) are over
        // before the end is recorded.
        Recording before(m_server.address());
        QVERIFY(before.start());
        for (int i = 1; i < last; ++i)
            carryPieceTo(g, i, homes[std::size_t(i)]);
        g.pickUp(last, 0, 0);
        QVERIFY(before.waitUntilOver(1));
        before.stop();

        Recording end(m_server.address());
        QVERIFY(end.start());
        const int started = soundsStarted();
        letGoAt(g, last, homes[std::size_t(last)]);
        QVERIFY(!g.resultLabel.text().isEmpty());
        // The pop, and the tune after it.
        QTRY_COMPARE_WITH_TIMEOUT(soundsStarted(), started + 2, DeadlineMs);
        const double pop = energyOfSound(QStringLiteral("snap"));
        const double expected = pop + energyOfSound(tune);
        QVERIFY(end.waitUntilOver(0.75 * expected));
        const std::vector<qint16> heard = end.stop();

        const double total = energyOf(heard);
        QVERIFY2(std::abs(total - expected) < 0.25 * expected,
                 qPrintable(QStringLiteral("heard %1, expected %2").arg(total).arg(expected)));
        // The tune waits for the pop: while the pop sounds, nothing of the
        // tune is heard yet.
        const std::size_t onset = onsetOf(heard);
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
            const int started = soundsStarted();
            const std::vector<Spot> homes = layOut(g, true);
            g.start(TestSeed);
            for (int i = 1; i <= 9; ++i)
                carryPieceTo(g, i, homes[std::size_t(i)]);
            QVERIFY(g.resultLabel.text().startsWith(QStringLiteral("できた！")));

            // Switched on again, a blip of ours, due after the tune the
            // last piece would have started: once it is heard, anything
            // the game had asked for would have been heard before it.
            g.soundButton.clickForTest();
            QVERIFY(sound::isOn());
            sound::play(gameSounds::pickUp(), 2 * gameSounds::SnapMilliseconds);
            QTRY_VERIFY_WITH_TIMEOUT(soundsStarted() > started, DeadlineMs);
            const double blip = energyOfSound(QStringLiteral("pickup"));
            QVERIFY(game.waitUntilOver(0.75 * blip));
            const std::vector<qint16> heard = game.stop();
            QCOMPARE(soundsStarted(), started + 1);
            // Not a sample but zero until the blip rises (its first
            // milliseconds are soft).
            const std::size_t onset = onsetOf(heard);
            QVERIFY(onset > Rate / 100 && onset < heard.size());
            const auto loudest = std::max_element(heard.begin(), heard.begin() + std::ptrdiff_t(onset - Rate / 100),
                                                  [](qint16 a, qint16 b) { return std::abs(a) < std::abs(b); });
            QCOMPARE(int(*loudest), 0);
            QVERIFY(std::abs(energyOf(heard) - blip) < 0.25 * blip);
            // Off again, as the parent left it.
            g.soundButton.clickForTest();
            QVERIFY(!sound::isOn());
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
            g.start(TestSeed);
            Recording on(m_server.address());
            QVERIFY(on.start());
            const int started = soundsStarted();
            carryPieceTo(g, 3, {300, 300});
            QTRY_COMPARE_WITH_TIMEOUT(soundsStarted(), started + 1, DeadlineMs);
            const double blip = energyOfSound(QStringLiteral("pickup"));
            QVERIFY(on.waitUntilOver(0.5 * blip));
            QVERIFY(energyOf(on.stop()) > 0.5 * blip);
        }
    }

    // A frozen server holds nothing up: the piece follows every move while
    // sounds are asked for, and once the server wakes, sounds come again.
    void gameGoesOnWhileTheServerIsFrozen()
    {
        Harness h;
        GameWindow &g = h.openGame();
        const std::vector<Spot> homes = layOut(g, false);
        g.start(TestSeed);
        m_server.freeze();
        {
            const HangGuard guard("the game waited for the frozen sound server");
            for (int round = 0; round < 20; ++round) {
                const int i = 1 + round % 25;
                g.pickUp(i, 0, 0);
                for (int step = 1; step <= 50; ++step) {
                    const Twips left = g.pieces[i].left();
                    g.carry(i, 15, 15);
                    QCOMPARE(g.pieces[i].left(), left + 15);
                }
                g.drop(i);
            }
            carryPieceTo(g, 25, homes[25]); // a snap, too
            QVERIFY(g.puzzle().piece(25).fixed);
            QCOMPARE(g.pieces[25].left(), homes[25].x);
        }
        m_server.thaw();

        // What was stuck is played or given up...
        Recording after(m_server.address());
        QVERIFY(after.start());
        QVERIFY(after.waitForQuiet());
        // ...and a piece taken up is heard again.
        const int started = soundsStarted();
        carryPieceTo(g, 2, {homes[2].x + 500, homes[2].y + 500});
        QTRY_COMPARE_WITH_TIMEOUT(soundsStarted(), started + 1, DeadlineMs);
        const double blip = energyOfSound(QStringLiteral("pickup"));
        QVERIFY(after.waitUntilOver(0.5 * blip));
        QVERIFY(energyOf(after.stop()) > 0.5 * blip);
    }

    // With no server at all a whole game plays through, silently and
    // without a message.
    void gameGoesOnWithoutAServer()
    {
        m_server.end();
        Harness h;
        GameWindow &g = h.openGame();
        const std::vector<Spot> homes = layOut(g, false);
        g.start(TestSeed);
        {
            const HangGuard guard("the game waited for a missing sound server");
            for (int i = 1; i <= 25; ++i) {
                carryPieceTo(g, i, {homes[std::size_t(i)].x + 900, homes[std::size_t(i)].y});
                carryPieceTo(g, i, homes[std::size_t(i)]);
                // The window's events between two pieces, as between a player's moves.
                QCoreApplication::processEvents();
            }
        }
        QCOMPARE(g.resultLabel.text().left(4), QStringLiteral("クリア！"));
        QVERIFY(h.messages.isEmpty());
    }

private:
    SoundServer m_server;
};

QTEST_MAIN(TestSound)
#include "tst_sound.moc"
