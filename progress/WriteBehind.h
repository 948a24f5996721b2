#pragma once
// Files written on a thread of their own, so that whoever asks never waits
// on the disk. Each errand is named by the file it writes: one asked again
// before it began takes the place of the one waiting (the last state
// wins), and errands run in the order they were last asked for. Whatever
// was asked is done before the writer goes. Why a file could not be
// written is kept for the asking thread to tell.
#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace progress {

class WriteBehind {
public:
    struct Outcome {
        bool done = true;
        QString reason; // why not
    };
    using Errand = std::function<Outcome()>;

    WriteBehind() = default;
    // Finishes every errand asked, then stops.
    ~WriteBehind();
    WriteBehind(const WriteBehind &) = delete;
    WriteBehind &operator=(const WriteBehind &) = delete;

    // Returns at once; `errand` runs on the writer's thread. The thread
    // starts with the first errand.
    void ask(const QString &file, Errand errand);
    // Waits until every errand asked so far is done.
    void finish();
    // Why a file could not be written, the last such failure of a file
    // whose later errands have not written it since; empty when none.
    // Told once.
    QString takeFailure();

private:
    void work();

    std::mutex m_mutex;
    std::condition_variable m_asked;
    std::condition_variable m_done;
    std::deque<QString> m_order;
    std::map<QString, Errand> m_waiting;
    bool m_busy = false;
    bool m_stopping = false;
    // Failures not yet told, by file, with when they happened.
    std::map<QString, std::pair<unsigned long long, QString>> m_failures;
    unsigned long long m_errandsRun = 0;
    std::thread m_thread;
};

} // namespace progress
