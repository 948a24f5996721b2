/*
 * The writer thread, started by the first ask, takes files from the front of m_order, fetches each
 * one's errand from m_waiting and runs it with the mutex released, so askers never wait on the
 * disk. An empty order with m_busy false is the state that finish and the destructor wait for.
 * Each failure is stamped with m_errandsRun so that takeFailure can pick the newest one.
 */
#include "WriteBehind.h"

#include <algorithm>
#include <exception>

namespace progress {

WriteBehind::~WriteBehind()
{
    {
        std::unique_lock lock(m_mutex);
        m_done.wait(lock, [this] { return m_order.empty() && !m_busy; });
        m_stopping = true;
    }
    m_asked.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void WriteBehind::ask(const QString &file, Errand errand)
{
    {
        const std::lock_guard lock(m_mutex);
        // A file asked again while still waiting moves to the back: asks for A, B, A leave the
        // order B, A, and the second errand for A replaces the first.
        if (m_waiting.count(file) != 0)
            m_order.erase(std::find(m_order.begin(), m_order.end(), file));
        m_order.push_back(file);
        m_waiting[file] = std::move(errand);
        if (!m_thread.joinable())
            m_thread = std::thread([this] { work(); });
    }
    m_asked.notify_one();
}

void WriteBehind::finish()
{
    std::unique_lock lock(m_mutex);
    m_done.wait(lock, [this] { return m_order.empty() && !m_busy; });
}

QString WriteBehind::takeFailure()
{
    const std::lock_guard lock(m_mutex);
    const auto latest = std::max_element(m_failures.begin(), m_failures.end(), [](const auto &a, const auto &b) {
        return a.second.first < b.second.first;
    });
    const QString reason = latest == m_failures.end() ? QString() : latest->second.second;
    m_failures.clear();
    return reason;
}

void WriteBehind::work()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_asked.wait(lock, [this] { return m_stopping || !m_order.empty(); });
        // The wait only passes with an empty order when m_stopping is set, so errands still queued
        // at shutdown are run first.
        if (m_order.empty())
            return;
        const QString file = m_order.front();
        m_order.pop_front();
        const Errand errand = std::move(m_waiting[file]);
        m_waiting.erase(file);
        m_busy = true;
        lock.unlock();
        Outcome outcome;
        try {
            outcome = errand();
        } catch (const std::exception &error) {
            outcome = {false, QString::fromLocal8Bit(error.what())};
        }
        lock.lock();
        m_busy = false;
        ++m_errandsRun;
        // A later success for the same file clears its earlier failure, so takeFailure only
        // reports files whose last errand failed.
        if (outcome.done)
            m_failures.erase(file);
        else
            m_failures[file] = {m_errandsRun, outcome.reason};
        if (m_order.empty())
            m_done.notify_all();
    }
}

} // namespace progress
