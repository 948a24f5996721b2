#include "HoldButton.h"
#include "InputGate.h"
#include "FocusRing.h"
#include "Fonts.h"
#include "Runtime.h"
#include "WidgetGuard.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace platform {

class HoldButtonWidget : public QAbstractButton {
public:
    explicit HoldButtonWidget(QWidget *parent)
        : QAbstractButton(parent)
    {
        setFocusPolicy(Qt::TabFocus);
        m_repaint.setInterval(40);
        QObject::connect(&m_repaint, &QTimer::timeout, this, [this] { advance(); });
    }

    HoldButton *owner = nullptr;
    int holdMilliseconds = 2000;

    double fill() const
    {
        if (!m_held.isValid())
            return 0;
        return std::min(1.0, double(m_held.elapsed()) / holdMilliseconds);
    }

protected:
    bool event(QEvent *event) override
    {
        EventScope scope(this);
        return QAbstractButton::event(event);
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        event->accept();
        beginHold();
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        event->accept();
        endHold();
    }
    void mouseMoveEvent(QMouseEvent *event) override { event->accept(); }

    // Held keys repeat: only the first press starts the hold, the release
    // that is no repeat ends it.
    void keyPressEvent(QKeyEvent *event) override
    {
        if (isHoldKey(event)) {
            event->accept();
            if (!event->isAutoRepeat())
                beginHold();
            return;
        }
        QAbstractButton::keyPressEvent(event);
    }
    void keyReleaseEvent(QKeyEvent *event) override
    {
        if (isHoldKey(event)) {
            event->accept();
            if (!event->isAutoRepeat())
                endHold();
            return;
        }
        QAbstractButton::keyReleaseEvent(event);
    }
    void focusOutEvent(QFocusEvent *event) override
    {
        endHold();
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
        painter.setPen(QColor(230, 230, 230));
        painter.setFont(fontToFit(font(), text(), int(box.width() - 2 * radius)));
        painter.drawText(box, Qt::AlignCenter, text());
        paintFocusRing(this, painter);
    }

private:
    static bool isHoldKey(const QKeyEvent *event)
    {
        return event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    }

    void beginHold()
    {
        if (m_held.isValid() || inputGate().isClosed())
            return;
        m_held.start();
        m_repaint.start();
        update();
    }

    void endHold()
    {
        m_held.invalidate();
        m_repaint.stop();
        update();
    }

    void advance()
    {
        update();
        if (fill() < 1.0)
            return;
        endHold();
        if (owner && owner->onHeld)
            runHandler(owner->onHeld);
    }

    QElapsedTimer m_held;
    QTimer m_repaint;
};

HoldButton::HoldButton(const Container &parent)
    : Control(new HoldButtonWidget(parent.containerWidget()), false)
    , m_button(static_cast<HoldButtonWidget *>(widget()))
{
    m_button->owner = this;
}

HoldButton::~HoldButton()
{
    if (widget())
        m_button->owner = nullptr;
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
    m_button->setFont(toQFont(font));
}

void HoldButton::setHoldMilliseconds(int milliseconds)
{
    m_button->holdMilliseconds = milliseconds;
}

double HoldButton::fill() const
{
    return m_button->fill();
}

} // namespace platform
