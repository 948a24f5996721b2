#pragma once
// Inside the layer only: widgets that may be destroyed while one of their
// own events is being handled (a piece unloaded from its own handler).
#include <QWidget>

namespace platform {

// Counts how deep a widget is in its own event handling.
class EventScope {
public:
    explicit EventScope(QWidget *widget);
    ~EventScope();
    EventScope(const EventScope &) = delete;
    EventScope &operator=(const EventScope &) = delete;

private:
    QWidget *m_widget;
};

// Hide the widget and destroy it now, or as soon as its events are done.
void disposeWidget(QWidget *widget);

// A widget all of whose events are counted, so that disposeWidget never
// destroys it under its own feet. What a kind does with an event goes in
// handleEvent: event() is final so that nothing is handled outside the count.
template <class QtBase>
class GuardedWidget : public QtBase {
public:
    using QtBase::QtBase;

protected:
    bool event(QEvent *event) final
    {
        EventScope scope(this);
        return handleEvent(event);
    }

    virtual bool handleEvent(QEvent *event) { return QtBase::event(event); }
};

} // namespace platform
