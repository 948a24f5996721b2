/*
 * Runs one piece of work at a time on a QThread it owns, holding the input gate and a wait cursor
 * from start() until finish() releases both. The thread's finished signal is queued to a receiver
 * living on the calling thread, so finish() runs from the event loop, joins the thread and hands
 * any exception the work threw to the done handler.
 */
#include "SlowWork.h"
#include "Runtime.h"

#include <QApplication>
#include <QThread>

namespace platform {

SlowWork::SlowWork(InputGate &gate)
    : m_gate(gate)
    , m_receiver(std::make_unique<QObject>())
{
}

SlowWork::~SlowWork()
{
    if (!m_thread)
        return;
    // Joining first keeps `this`, captured by the running work, valid until it ends; done is never
    // called from here.
    m_thread->wait();
    m_thread.reset();
    m_hold.reset();
    QApplication::restoreOverrideCursor();
}

bool SlowWork::start(std::function<void()> work, std::function<void(std::exception_ptr)> done)
{
    if (m_thread)
        return false;
    m_failure = nullptr;
    m_done = std::move(done);
    m_hold = std::make_unique<InputGate::Hold>(m_gate, InputGate::Holder::Wait);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_thread.reset(QThread::create([this, work = std::move(work)] {
        try {
            work();
        } catch (...) {
            m_failure = std::current_exception();
        }
    }));
    // Queued to this thread: reported from the event loop, even when the
    // work is done before this returns.
    QObject::connect(m_thread.get(), &QThread::finished, m_receiver.get(), [this] { finish(); },
                     Qt::QueuedConnection);
    m_thread->start();
    return true;
}

void SlowWork::finish()
{
    if (!m_thread)
        return;
    m_thread->wait();
    m_thread.reset();
    QApplication::restoreOverrideCursor();
    m_hold.reset();
    // Both are taken out before the call, so done may start new work at once.
    const std::function<void(std::exception_ptr)> done = std::exchange(m_done, {});
    const std::exception_ptr failure = std::exchange(m_failure, nullptr);
    if (done)
        runHandler([&] { done(failure); });
}

} // namespace platform
