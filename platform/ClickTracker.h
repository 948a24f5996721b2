#pragma once
// Inside the layer only: a click is a left press and a left release over
// the same control.
#include <QMouseEvent>
#include <QWidget>

namespace platform {

class ClickTracker {
public:
    void press(QMouseEvent *event)
    {
        m_pressed = event->button() == Qt::LeftButton;
        event->accept();
    }

    // True when this release completes a click on the widget.
    bool release(QMouseEvent *event, const QWidget *widget)
    {
        event->accept();
        const bool click = m_pressed && event->button() == Qt::LeftButton
                           && widget->rect().contains(event->position().toPoint());
        m_pressed = false;
        return click;
    }

private:
    bool m_pressed = false;
};

} // namespace platform
