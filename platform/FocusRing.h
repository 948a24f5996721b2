#pragma once
// Inside the layer only: where the keyboard's focus is, shown as a ring a
// child sees on black and on any picture, and the keys a control is given.
#include "Keys.h"

#include <QKeyEvent>
#include <functional>
#include <optional>

class QPainter;
class QPainterPath;
class QRectF;
class QWidget;

namespace platform {

// Starts watching how the focus moves: a ring shows only where the keyboard
// (or a switch) put the focus, never after a click.
void watchFocus();

// Whether the keyboard (or a switch) put the focus where it is in this
// window: only then does the game move it on for the player.
bool focusFromKeyboard(const QWidget *window);

// The ring, just inside the widget's edge, when it has the keyboard's focus.
void paintFocusRing(QWidget *widget, QPainter &painter);
// The same ring just inside `box`, for a control whose focus is on one part
// of it (the picture picked in a list), as thick as a control of that size
// would have it.
void paintFocusRing(QWidget *widget, QPainter &painter, const QRectF &box);
// The same ring just inside a shape (a jigsaw piece), in the widget's pixels.
void paintFocusRing(QWidget *widget, QPainter &painter, const QPainterPath &shape);

std::optional<Key> keyOf(const QKeyEvent *event);

// A key press handed to `handler` as a Key; true when it took it.
bool deliverKey(QEvent *event, const std::function<bool(Key)> &handler);

} // namespace platform
