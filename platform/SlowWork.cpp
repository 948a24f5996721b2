#include "SlowWork.h"
#include "RuntimeInternal.h"

#include <QApplication>
#include <QEventLoop>
#include <QThread>

#include <exception>
#include <memory>

namespace platform {

namespace {
// Drops the keys, clicks, touches and wheel turns of the wait, rather than
// keeping them for after it: a second press on "add" while the first is
// read must not open the dialog again.
class InputDropper : public QObject {
protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::Close:
            return true;
        default:
            return false;
        }
    }
};
} // namespace

void doSlowWork(const std::function<void()> &work)
{
    const OpenMessageBox waiting;
    InputDropper dropper;
    qApp->installEventFilter(&dropper);
    QApplication::setOverrideCursor(Qt::WaitCursor);

    std::exception_ptr failure;
    QEventLoop loop;
    const std::unique_ptr<QThread> thread(QThread::create([&work, &failure] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
    }));
    // Queued to this thread: the loop ends even when the work is done
    // before it begins.
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    thread->start();
    loop.exec();
    thread->wait();

    QApplication::restoreOverrideCursor();
    qApp->removeEventFilter(&dropper);
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace platform
