// How soon a sound is heard after the game asks for it: the snap played
// again and again through the game's sound thread into a private sound
// server, whose silent output is recorded. The time from the request to the
// first loud sample is reported; it includes the recorder's own latency
// (asked for 5 ms), so the true figure is a little lower.
// Given the server's process, it then measures how long the game's own
// thread is held up asking for sounds while the server is frozen, and once
// it has gone: a burst of requests, as a fast drag makes, each call timed.
// Usage: tanapiko_soundlatency PLUGIN [TIMES [SERVER_PID]]
//        (PULSE_SERVER set to a server with a null sink "rec"; the server
//        is frozen, then ended)
#include "assets/GameSounds.h"
#include "platform/Sound.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <vector>

namespace {

// Two seconds of requests, one every 5 ms, each timed on the caller's thread.
void reportAsking(const char *when)
{
    QElapsedTimer clock;
    clock.start();
    std::vector<double> calls;
    const qint64 until = clock.nsecsElapsed() + 2000000000LL;
    while (clock.nsecsElapsed() < until) {
        const qint64 before = clock.nsecsElapsed();
        platform::sound::play(gameSounds::pickUp());
        calls.push_back(double(clock.nsecsElapsed() - before) / 1e6);
        QThread::msleep(5);
    }
    std::sort(calls.begin(), calls.end());
    std::printf("asking for a sound %s (ms on the game's thread): median %.3f, worst %.3f, of %zu\n", when,
                calls[calls.size() / 2], calls.back(), calls.size());
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PLUGIN [TIMES [SERVER_PID]]\n", argv[0]);
        return 2;
    }
    const int times = argc > 2 ? std::atoi(argv[2]) : 20;
    platform::sound::testing::setBackendPath(QString::fromLocal8Bit(argv[1]));
    platform::sound::prepare();
    QThread::msleep(1500); // the library loaded and the server met

    constexpr int Rate = 44100;
    QProcess recorder;
    QByteArray raw;
    QElapsedTimer clock;
    clock.start();
    qint64 firstData = -1;
    QObject::connect(&recorder, &QProcess::readyReadStandardOutput, [&] {
        if (firstData < 0)
            firstData = clock.nsecsElapsed();
        raw += recorder.readAllStandardOutput();
    });
    recorder.start(QStringLiteral("parec"), {QStringLiteral("-d"), QStringLiteral("rec.monitor"), QStringLiteral("--raw"),
                                             QStringLiteral("--format=s16le"), QStringLiteral("--rate=44100"),
                                             QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=5")});
    while (firstData < 0 && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    if (firstData < 0) {
        std::fprintf(stderr, "no recording\n");
        return 1;
    }
    // The first data stands for a little before it arrived: the samples
    // already in it.
    const qint64 sampleZero = firstData - qint64(raw.size() / 2) * 1000000000LL / Rate;

    std::vector<qint64> asked;
    for (int i = 0; i < times; ++i) {
        const qint64 until = clock.nsecsElapsed() + 400000000LL;
        asked.push_back(clock.nsecsElapsed());
        platform::sound::play(gameSounds::snap());
        while (clock.nsecsElapsed() < until)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    recorder.terminate();
    recorder.waitForFinished(3000);
    raw += recorder.readAllStandardOutput();

    const auto *samples = reinterpret_cast<const qint16 *>(raw.constData());
    const qsizetype count = raw.size() / 2;
    std::vector<double> latencies;
    for (qint64 at : asked) {
        qsizetype i = std::max<qsizetype>(0, qsizetype((at - sampleZero) * Rate / 1000000000LL));
        while (i < count && std::abs(samples[i]) < 1000)
            ++i;
        if (i < count)
            latencies.push_back(double(sampleZero + i * 1000000000LL / Rate - at) / 1e6);
    }
    std::sort(latencies.begin(), latencies.end());
    if (latencies.empty()) {
        std::fprintf(stderr, "nothing heard\n");
        return 1;
    }
    std::printf("snap heard after (ms, including the recorder's latency): median %.1f, worst %.1f, best %.1f, of %zu\n",
                latencies[latencies.size() / 2], latencies.back(), latencies.front(), latencies.size());

    const long server = argc > 3 ? std::atol(argv[3]) : 0;
    if (server > 0) {
        ::kill(pid_t(server), SIGSTOP);
        reportAsking("while the server is frozen");
        ::kill(pid_t(server), SIGCONT);
        ::kill(pid_t(server), SIGKILL);
        QThread::msleep(200); // gone
        reportAsking("with no server");
    }
    return 0;
}
