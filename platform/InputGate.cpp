/*
 * Tracks holds on input in the order taken; whenever the latest is a Wait, an application-wide
 * event filter swallows input events, and it is removed again otherwise. Hold takes an entry as it
 * is built and releases it as it goes. When the last hold is released, each listener still alive
 * is called back through the queued event loop, and only if the gate is still open then.
 */
#include "InputGate.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <algorithm>

namespace platform {

// Drops what a person presses, clicks, touches or closes.
class InputGate::InputDropper : public QObject {
protected:
    // Returning true consumes the event before any widget sees it; Close is among them so a
    // window's close box does nothing during a wait.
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

struct InputGate::Listener {
    std::function<void()> act;
};

InputGate::InputGate()
    : m_receiver(std::make_unique<QObject>())
{
}

InputGate::~InputGate()
{
    // At program exit the application may already be gone, and with it the filter list.
    if (m_dropper && QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(m_dropper.get());
}

InputGate::Hold::Hold(InputGate &gate, Holder holder)
    : m_gate(gate)
    , m_id(gate.hold(holder))
{
}

InputGate::Hold::~Hold()
{
    m_gate.release(m_id);
}

int InputGate::hold(Holder holder)
{
    // Ids are never reused, so holds released out of order each remove only their own entry.
    const int id = m_nextId++;
    m_holds.push_back({id, holder});
    dropInputWhileWaiting();
    return id;
}

void InputGate::release(int id)
{
    m_holds.erase(std::remove_if(m_holds.begin(), m_holds.end(), [id](const Entry &e) { return e.id == id; }),
                  m_holds.end());
    dropInputWhileWaiting();
    // Listeners hear only the release that leaves no hold at all.
    if (!isOpen())
        return;
    // Not from inside the holder's own end: once the event loop is back.
    m_listeners.erase(std::remove_if(m_listeners.begin(), m_listeners.end(),
                                     [](const std::weak_ptr<Listener> &l) { return l.expired(); }),
                      m_listeners.end());
    for (const std::weak_ptr<Listener> &listener : m_listeners)
        QMetaObject::invokeMethod(
            m_receiver.get(),
            [this, listener] {
                // Locked when the call runs: a Listening dropped after posting skips its act, and
                // a hold taken meanwhile keeps it from running.
                const std::shared_ptr<Listener> still = listener.lock();
                if (still && isOpen())
                    still->act();
            },
            Qt::QueuedConnection);
}

InputGate::Listening InputGate::whenOpened(std::function<void()> act)
{
    // The gate keeps only a weak pointer; the caller's returned shared pointer decides how long
    // the listener lives.
    auto listener = std::make_shared<Listener>();
    listener->act = std::move(act);
    m_listeners.push_back(listener);
    return listener;
}

// A box opened during a wait takes its own input; once the box is gone and
// the wait is the latest hold again, input is dropped again.
void InputGate::dropInputWhileWaiting()
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application)
        return;
    // Only the latest hold counts: a Box taken over a Wait lifts the drop, and releasing that Box
    // makes the Wait latest and drops input again.
    const bool drop = !m_holds.empty() && m_holds.back().holder == Holder::Wait;
    if (drop && !m_dropper) {
        m_dropper = std::make_unique<InputDropper>();
        application->installEventFilter(m_dropper.get());
    } else if (!drop && m_dropper) {
        application->removeEventFilter(m_dropper.get());
        m_dropper.reset();
    }
}

InputGate &inputGate()
{
    static InputGate gate;
    return gate;
}

} // namespace platform
