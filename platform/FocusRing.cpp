/*
 * Shows where keyboard focus is and turns key presses into the game's keys. An application-wide
 * event filter tags each widget on FocusIn with a dynamic property telling whether the focus came
 * other than by mouse. The ring painters and focusFromKeyboard read that property. keyOf maps a
 * key press to a Key, and deliverKey hands it to a handler through runHandler while the input gate
 * is open.
 */
#include "FocusRing.h"
#include "InputGate.h"
#include "Runtime.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

namespace platform {

namespace {
// Set on every FocusIn and never cleared on FocusOut, so the painters check hasFocus alongside it.
const char *const KeyboardFocusProperty = "tanapikoKeyboardFocus";
const QColor RingColor(255, 220, 80);
const QColor RingEdge(0, 0, 0);

class FocusWatcher : public QObject {
protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn && object->isWidgetType()) {
            const auto reason = static_cast<QFocusEvent *>(event)->reason();
            // Every reason but a mouse click counts as keyboard, including Tab, Backtab and window
            // activation; the update makes the ring appear or go.
            object->setProperty(KeyboardFocusProperty, reason != Qt::MouseFocusReason);
            static_cast<QWidget *>(object)->update();
        } else if (event->type() == QEvent::FocusOut && object->isWidgetType()) {
            static_cast<QWidget *>(object)->update();
        }
        // False lets the focus event go on to the widget.
        return false;
    }
};
} // namespace

void watchFocus()
{
    // The static pointer makes later calls do nothing once installed; without an application
    // object nothing is installed, and a later call can still do it. The watcher is parented to
    // the application.
    static FocusWatcher *watcher = nullptr;
    if (watcher || !qApp)
        return;
    watcher = new FocusWatcher;
    watcher->setParent(qApp);
    qApp->installEventFilter(watcher);
}

bool focusFromKeyboard(const QWidget *window)
{
    const QWidget *focused = QApplication::focusWidget();
    // The window holding the focus itself does not count, nor a widget of another window.
    return focused && focused != window && focused->window() == window
           && focused->property(KeyboardFocusProperty).toBool();
}

void paintFocusRing(QWidget *widget, QPainter &painter)
{
    paintFocusRing(widget, painter, QRectF(widget->rect()));
}

void paintFocusRing(QWidget *widget, QPainter &painter, const QRectF &box)
{
    if (!widget->hasFocus() || !widget->property(KeyboardFocusProperty).toBool())
        return;
    // Three design pixels of light with a dark edge inside: seen on black
    // and on a yellow chick alike.
    const qreal unit = std::max<qreal>(1.0, box.height() / 33.0);
    // Tracing a box 66 high: unit is 2, so the light pen, 6 wide and centred 3 inside the edge,
    // covers 0 to 6 pixels in, and the dark pen, 2 wide and centred 7 in, covers 6 to 8. Clipping
    // is switched off so a clip set by the caller does not cut the ring.
    painter.save();
    painter.setClipping(false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(RingColor, 3 * unit, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(box.adjusted(1.5 * unit, 1.5 * unit, -1.5 * unit, -1.5 * unit));
    painter.setPen(QPen(RingEdge, unit, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(box.adjusted(3.5 * unit, 3.5 * unit, -3.5 * unit, -3.5 * unit));
    painter.restore();
}

void paintFocusRing(QWidget *widget, QPainter &painter, const QPainterPath &shape)
{
    if (!widget->hasFocus() || !widget->property(KeyboardFocusProperty).toBool())
        return;
    // As thick as the box's ring; strokes centred on the edge, clipped to
    // the shape, leave their inner half: the light band with its dark edge.
    const qreal unit = std::max<qreal>(1.0, widget->height() / 33.0);
    // The thickness comes from the widget's height, not the shape's. With unit 1 the dark stroke
    // reaches 4 pixels inside the edge and the light one, drawn over it, 3, leaving a light band 3
    // pixels wide with 1 dark pixel inside it.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipPath(shape, Qt::IntersectClip);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(RingEdge, 8 * unit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(shape);
    painter.setPen(QPen(RingColor, 6 * unit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(shape);
    painter.restore();
}

std::optional<Key> keyOf(const QKeyEvent *event)
{
    // Presses with Ctrl, Alt or Meta give no key, so such combinations pass on; Shift alone does
    // not block.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        return Key::Activate;
    case Qt::Key_Escape: return Key::Cancel;
    case Qt::Key_Left: return Key::Left;
    case Qt::Key_Right: return Key::Right;
    case Qt::Key_Up: return Key::Up;
    case Qt::Key_Down: return Key::Down;
    // Shift+Tab may arrive as Backtab or as Tab with Shift held; both give Previous.
    case Qt::Key_Backtab: return Key::Previous;
    case Qt::Key_Tab: return (event->modifiers() & Qt::ShiftModifier) ? Key::Previous : Key::Next;
    default: return std::nullopt;
    }
}

bool deliverKey(QEvent *event, const std::function<bool(Key)> &handler)
{
    // Only key presses, only with a handler, and only while the input gate is open.
    if (event->type() != QEvent::KeyPress || !handler || inputGate().isClosed())
        return false;
    const std::optional<Key> key = keyOf(static_cast<QKeyEvent *>(event));
    if (!key)
        return false;
    bool taken = false;
    const std::function<bool(Key)> call = handler; // it may unload the control
    runHandler([&] { taken = call(*key); });
    // When the handler does not take the key, the event is left unaccepted and false is returned.
    if (taken)
        event->accept();
    return taken;
}

} // namespace platform
