#include "HoldButton.h"
#include "InputGate.h"
#include "FocusRing.h"
#include "Fonts.h"
#include "OwnedWidget.h"
#include "SteadyClock.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <algorithm>

namespace platform {

namespace {
// A key the X server repeats may come as a release and a press together,
// not always marked as a repeat: a release the same key's press follows
// this soon is taken for part of the hold, not for letting go.
constexpr qint64 repeatGraceMilliseconds = 150;
} // namespace

class HoldButtonWidget : public OwnedWidget<QAbstractButton, HoldButton> {
public:
    explicit HoldButtonWidget(QWidget *parent)
        : OwnedWidget(parent)
    {
        setFocusPolicy(Qt::TabFocus);
        m_repaint.setInterval(40);
        m_repaint.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_repaint, &QTimer::timeout, this, [this] { advance(); });
    }

    int holdMilliseconds = 2000;

    double fill() const
    {
        if (m_heldSince < 0)
            return 0;
        return std::clamp(double(steadyMilliseconds() - m_heldSince) / holdMilliseconds, 0.0, 1.0);
    }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        event->accept();
        beginHold(0);
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        event->accept();
        if (m_heldBy == 0)
            endHold();
        if (m_refusedBy == 0)
            endRefusal();
    }
    void mouseMoveEvent(QMouseEvent *event) override { event->accept(); }

    // A held key repeats: its repeats, marked or not, go on with the hold
    // the first press began; only letting go of it ends the hold.
    void keyPressEvent(QKeyEvent *event) override
    {
        if (isHoldKey(event)) {
            event->accept();
            if (m_heldSince >= 0 && m_heldBy == event->key()) {
                m_releasedAt = -1;
                advance();
            } else if (!event->isAutoRepeat() && m_refusedBy != event->key()) {
                beginHold(event->key());
            }
            return;
        }
        QAbstractButton::keyPressEvent(event);
    }
    void keyReleaseEvent(QKeyEvent *event) override
    {
        if (isHoldKey(event)) {
            event->accept();
            if (!event->isAutoRepeat() && m_heldSince >= 0 && m_heldBy == event->key() && m_releasedAt < 0)
                m_releasedAt = steadyMilliseconds();
            if (!event->isAutoRepeat() && m_refusedBy == event->key())
                endRefusal();
            return;
        }
        QAbstractButton::keyReleaseEvent(event);
    }
    void focusOutEvent(QFocusEvent *event) override
    {
        endHold();
        endRefusal();
        QAbstractButton::focusOutEvent(event);
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        const qreal radius = std::min(box.width(), box.height()) / 5;
        painter.setPen(QPen(QColor(110, 110, 110), 1));
        painter.setBrush(QColor(48, 48, 48));
        painter.drawRoundedRect(box, radius, radius);
        // The fill rises from the left as the button is held.
        const double held = fill();
        if (held > 0) {
            painter.save();
            QPainterPath shape;
            shape.addRoundedRect(box, radius, radius);
            painter.setClipPath(shape);
            painter.fillRect(QRectF(box.left(), box.top(), box.width() * held, box.height()), QColor(70, 150, 230));
            painter.restore();
        }
        // Refused, it says why in a dimmer grey, and nothing fills.
        painter.setPen(m_refusal.isEmpty() ? QColor(230, 230, 230) : QColor(170, 170, 170));
        paintText(painter);
        paintFocusRing(this, painter);
    }

private:
    static bool isHoldKey(const QKeyEvent *event)
    {
        return event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    }

public:
    QRect captionRoom() const
    {
        const int radius = std::min(width(), height()) / 5;
        return rect().adjusted(radius, 0, -radius, 0);
    }
    // The caption, or while a hold is refused, why.
    QString shownText() const { return m_refusal.isEmpty() ? text() : m_refusal; }
    QFont shownFont() const { return fitCaption(font(), shownText(), captionRoom().size()); }
    QStringList shownLines() const { return captionLines(shownFont(), shownText(), captionRoom().width()); }

private:
    // The caption on one line when it fits, else on two, and only then
    // smaller; centred both ways.
    void paintText(QPainter &painter)
    {
        const QFont font = shownFont();
        painter.setFont(font);
        const QFontMetrics metrics(font);
        const QStringList lines = shownLines();
        const QRect room = captionRoom();
        const int high = metrics.height() + int(lines.size() - 1) * metrics.lineSpacing();
        int top = room.top() + (room.height() - high) / 2;
        for (const QString &line : lines) {
            painter.drawText(QRect(room.left(), top, room.width(), metrics.height()), Qt::AlignCenter, line);
            top += metrics.lineSpacing();
        }
    }

    // by: the key that holds it, 0 for the mouse or a finger.
    void beginHold(int by)
    {
        if (m_heldSince >= 0 || inputGate().isClosed())
            return;
        // Not now: the button says why for as long as it is pressed.
        if (const HoldButton *control = owner(); control && control->refusal) {
            const QString why = control->refusal();
            if (!why.isEmpty()) {
                m_refusal = why;
                m_refusedBy = by;
                update();
                return;
            }
        }
        endRefusal();
        m_heldSince = steadyMilliseconds();
        m_heldBy = by;
        m_releasedAt = -1;
        m_repaint.start();
        update();
    }

    void endRefusal()
    {
        if (m_refusal.isEmpty())
            return;
        m_refusal.clear();
        m_refusedBy = -1;
        update();
    }

    void endHold()
    {
        m_heldSince = -1;
        m_releasedAt = -1;
        m_repaint.stop();
        update();
    }

    void advance()
    {
        if (m_heldSince < 0)
            return;
        update();
        if (m_releasedAt >= 0) {
            // Let go, unless the key comes back at once as a repeat.
            if (steadyMilliseconds() - m_releasedAt >= repeatGraceMilliseconds)
                endHold();
            return;
        }
        if (fill() < 1.0)
            return;
        endHold();
        runOwnerHandler(&HoldButton::onHeld);
    }

    qint64 m_heldSince = -1; // when the hold began, -1 when not held
    int m_heldBy = 0;
    qint64 m_releasedAt = -1; // when the holding key was let go, -1 while it is down
    QString m_refusal;        // why a hold was refused, while it is pressed
    int m_refusedBy = -1;     // the key pressed, 0 for the mouse; -1 when nothing is refused
    QTimer m_repaint;
};

HoldButton::HoldButton(const Container &parent)
    : Control(parent, new HoldButtonWidget(parent.containerWidget()), false)
    , m_button(static_cast<HoldButtonWidget *>(widget()))
{
    linkWidget(*m_button);
}

QString HoldButton::text() const
{
    return m_button->text();
}

void HoldButton::setText(const QString &text)
{
    m_button->setText(text);
}

void HoldButton::setFont(const Font &font)
{
    m_button->setFont(toQFont(font, zoom()));
}

void HoldButton::setHoldMilliseconds(int milliseconds)
{
    m_button->holdMilliseconds = milliseconds;
}

double HoldButton::fill() const
{
    return m_button->fill();
}

QFont HoldButton::shownFont() const
{
    return m_button->shownFont();
}

QRect HoldButton::captionRoom() const
{
    return m_button->captionRoom();
}

QString HoldButton::shownText() const
{
    return m_button->shownText();
}

QStringList HoldButton::shownLines() const
{
    return m_button->shownLines();
}

} // namespace platform
