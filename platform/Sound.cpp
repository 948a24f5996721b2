/*
 * Keeps one background thread that loads the sound backend library, holds a connection to the
 * sound server and plays WAV files read on demand. Callers on any thread add requests to a deque
 * kept sorted by due time under a mutex and wake the thread through a condition variable; the
 * thread takes what is due, reconnects at most every three seconds, caches decoded samples per
 * file and pumps the connection. The player is made once and never freed, and a global switch
 * decides whether requests are queued at all.
 */
#include "Sound.h"
#include "sound/SoundBackend.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QLibrary>
#include <QtEndian>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace platform::sound {

namespace {

using Clock = std::chrono::steady_clock;

struct Samples {
    std::vector<int16_t> data;
    unsigned rate = 0;
};

// A plain PCM WAV: 16-bit mono. Anything else is not played.
std::shared_ptr<Samples> readWav(const QString &file)
{
    QFile wav(file);
    // Files over 8 MiB are refused before being read whole.
    if (!wav.open(QIODevice::ReadOnly) || wav.size() > 8 * 1024 * 1024)
        return nullptr;
    const QByteArray bytes = wav.readAll();
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return nullptr;
    auto samples = std::make_shared<Samples>();
    bool format = false;
    qsizetype at = 12;
    // Walks the RIFF chunks after the 12-byte header; each has a 4-byte id and a little-endian
    // 4-byte size.
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
        const qsizetype body = at + 8;
        // A chunk claiming more bytes than remain ends the read with nothing.
        if (size > quint32(bytes.size() - body))
            return nullptr;
        if (id == "fmt " && size >= 16) {
            const auto *f = bytes.constData() + body;
            // Accepted only for format tag 1 (PCM), one channel and 16 bits per sample; a "data"
            // chunk met before "fmt " is skipped.
            format = qFromLittleEndian<quint16>(f) == 1 && qFromLittleEndian<quint16>(f + 2) == 1
                     && qFromLittleEndian<quint16>(f + 14) == 16;
            samples->rate = qFromLittleEndian<quint32>(f + 4);
        } else if (id == "data" && format) {
            samples->data.resize(size / 2);
            for (std::size_t i = 0; i < samples->data.size(); ++i)
                samples->data[i] = qFromLittleEndian<qint16>(bytes.constData() + body + 2 * qsizetype(i));
            return samples->rate ? samples : nullptr;
        }
        // Chunks are padded to even length: a 17-byte chunk at 12 puts the next one at 12 + 8 + 17
        // + 1 = 38.
        at = body + size + (size & 1);
    }
    return nullptr;
}

struct Request {
    QString file;
    Clock::time_point due;
};

class Player {
public:

    void prepare()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        // Starts the thread early and marks it to connect at once; if play() already started it,
        // nothing changes.
        if (!m_stopping && !m_thread.joinable()) {
            m_connectEarly = true;
            m_thread = std::thread([this] { run(); });
        }
    }

    void play(const QString &file, int delayMs)
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            if (m_stopping)
                return;
            if (!m_thread.joinable())
                m_thread = std::thread([this] { run(); });
            // A server that hangs never makes the wish list grow without end.
            if (m_requests.size() >= 8)
                m_requests.pop_front();
            const Request request{file, Clock::now() + std::chrono::milliseconds(delayMs)};
            // upper_bound puts the request after others due at the same time, so equal times play
            // in the order asked; with requests due at 100 and 300, one due at 200 goes between
            // them.
            const auto later = std::upper_bound(m_requests.begin(), m_requests.end(), request,
                                                [](const Request &a, const Request &b) { return a.due < b.due; });
            m_requests.insert(later, request);
        }
        m_wake.notify_one();
    }

    void silence()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            // Queued sounds are dropped here; what already plays is stopped by the thread, through
            // the flag.
            m_requests.clear();
            m_silence = true;
        }
        m_wake.notify_one();
    }

    QString backendPath;
    std::atomic<int> started{0};

private:
    void run()
    {
        const tanapiko_sound_backend *backend = load();
        void *connection = nullptr;
        Clock::time_point nextAttempt = Clock::now();
        bool connectNow = false;
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            // Read under the lock because prepare() sets it from another thread.
            connectNow = m_connectEarly;
        }
        if (backend && connectNow) {
            connection = backend->open("tanapiko", 1000);
            if (!connection)
                nextAttempt = Clock::now() + std::chrono::seconds(3);
        }
        QHash<QString, std::shared_ptr<Samples>> cache;
        for (;;) {
            std::vector<Request> due;
            bool silence = false;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                // While sounds play the thread does not sleep, so it keeps looping through pump
                // until they end.
                const bool busy = connection && backend->playing(connection) > 0;
                const auto until = m_requests.empty() ? Clock::now() + std::chrono::hours(1) : m_requests.front().due;
                // A request due before `until` (a sound asked for with a
                // delay while none was waiting) sets a new time to wake.
                if (!busy)
                    m_wake.wait_until(lock, until, [this, until] {
                        return m_stopping || m_silence
                               || (!m_requests.empty()
                                   && (m_requests.front().due <= Clock::now() || m_requests.front().due < until));
                    });
                if (m_stopping)
                    break;
                silence = m_silence;
                m_silence = false;
                // Every request already due is taken at once, in due order.
                while (!m_requests.empty() && m_requests.front().due <= Clock::now()) {
                    due.push_back(m_requests.front());
                    m_requests.pop_front();
                }
            }
            if (!backend)
                continue; // no library: the wishes are only taken off the list
            // A lost connection is closed so that the next due sound opens a new one.
            if (connection && !backend->connected(connection)) {
                backend->close(connection);
                connection = nullptr;
            }
            if (silence && connection)
                backend->silence(connection);
            if (!due.empty() && !connection && Clock::now() >= nextAttempt) {
                connection = backend->open("tanapiko", 1000);
                // No server: ask again now and then, not at every sound.
                if (!connection)
                    nextAttempt = Clock::now() + std::chrono::seconds(3);
            }
            for (const Request &request : due) {
                // A file that failed to read stays null in the cache and is read again the next
                // time it is asked for.
                std::shared_ptr<Samples> &samples = cache[request.file];
                if (!samples)
                    samples = readWav(request.file);
                if (connection && samples && !samples->data.empty()
                    && backend->play(connection, samples->data.data(), samples->data.size(), samples->rate) == 0)
                    ++started;
            }
            if (connection)
                backend->pump(connection, 10);
        }
        if (connection)
            backend->close(connection);
    }

    const tanapiko_sound_backend *load()
    {
        const QString path = backendPath.isEmpty()
                                 ? QCoreApplication::applicationDirPath() + QStringLiteral("/plugins/libtanapiko-sound.so")
                                 : backendPath;
        // QLibrary's destructor does not unload the library, so the table returned stays usable
        // after this object goes.
        QLibrary library(path);
        const auto entry = reinterpret_cast<tanapiko_sound_backend_entry>(library.resolve(TANAPIKO_SOUND_BACKEND_ENTRY));
        // A library that is missing or lacks the entry symbol leaves the backend null.
        return entry ? entry() : nullptr;
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Request> m_requests;
    bool m_silence = false;
    bool m_stopping = false;
    bool m_connectEarly = false;
    std::thread m_thread;
};

// Never destroyed: a thread stuck in a frozen server may outlive main().
Player &player()
{
    static Player *const instance = new Player;
    return *instance;
}

// Checked only by play(); setOn(false) also clears the queue and silences what plays.
std::atomic<bool> soundOn{true};

} // namespace

void prepare()
{
    player().prepare();
}

void play(const QString &file, int delayMs)
{
    if (soundOn)
        player().play(file, delayMs);
}

void setOn(bool on)
{
    soundOn = on;
    if (!on)
        player().silence();
}

bool isOn()
{
    return soundOn;
}

void testing::setBackendPath(const QString &path)
{
    player().backendPath = path;
}

int testing::soundsStarted()
{
    return player().started;
}

} // namespace platform::sound
