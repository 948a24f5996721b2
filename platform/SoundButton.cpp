/*
 * Draws and runs a checkable button whose checked state means sound on. The widget paints a
 * loudspeaker with waves when checked and a red cross when not; every toggle, by the player or by
 * setOn(), refreshes the accessible name, tooltip and drawing through showState(), while only a
 * click, which emits clicked, runs the owner's onToggle.
 */
#include "SoundButton.h"
#include "OwnedWidget.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace platform {

class SoundButtonWidget : public OwnedWidget<QAbstractButton, SoundButton> {
public:
    explicit SoundButtonWidget(QWidget *parent)
        : OwnedWidget(parent)
    {
        // Checked from the start: the button begins in the on state until setOn says otherwise.
        setCheckable(true);
        setChecked(true);
        setFocusPolicy(Qt::TabFocus);
    }

protected:
    // Enter acts as Space does.
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            event->accept();
            click();
            return;
        }
        QAbstractButton::keyPressEvent(event);
    }

    // Drawn, not a picture: sharp at every zoom.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
        // Everything is drawn on a grid ten units across the shorter side: a 32x32 button leaves a
        // 30x30 box and a unit of 3 pixels.
        const qreal unit = std::min(box.width(), box.height()) / 10.0;
        painter.setPen(Qt::NoPen);
        painter.setBrush(isDown() ? QColor(80, 80, 80) : QColor(48, 48, 48));
        painter.drawRoundedRect(box, 2 * unit, 2 * unit);
        if (hasFocus()) {
            painter.setPen(QPen(QColor(255, 220, 80), unit * 0.4));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(box.adjusted(unit * 0.3, unit * 0.3, -unit * 0.3, -unit * 0.3), 2 * unit, 2 * unit);
        }

        // From here coordinates are in units from the box's top-left corner.
        painter.translate(box.topLeft());
        const QColor ink = isChecked() ? QColor(255, 255, 255) : QColor(170, 170, 170);
        QPainterPath speaker;
        speaker.moveTo(2 * unit, 4 * unit);
        speaker.lineTo(3.5 * unit, 4 * unit);
        speaker.lineTo(5.5 * unit, 2.2 * unit);
        speaker.lineTo(5.5 * unit, 7.8 * unit);
        speaker.lineTo(3.5 * unit, 6 * unit);
        speaker.lineTo(2 * unit, 6 * unit);
        speaker.closeSubpath();
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        painter.drawPath(speaker);

        painter.setBrush(Qt::NoBrush);
        if (isChecked()) {
            painter.setPen(QPen(ink, unit * 0.7, Qt::SolidLine, Qt::RoundCap));
            // Qt angles are in sixteenths of a degree: each wave spans from -50 to +50 degrees,
            // opening to the right of the speaker.
            painter.drawArc(QRectF(4.2 * unit, 3.2 * unit, 3.6 * unit, 3.6 * unit), -50 * 16, 100 * 16);
            painter.drawArc(QRectF(3.4 * unit, 1.9 * unit, 6.2 * unit, 6.2 * unit), -50 * 16, 100 * 16);
        } else {
            painter.setPen(QPen(QColor(240, 90, 90), unit * 0.8, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(QPointF(6.6 * unit, 3.6 * unit), QPointF(9 * unit, 6.4 * unit));
            painter.drawLine(QPointF(9 * unit, 3.6 * unit), QPointF(6.6 * unit, 6.4 * unit));
        }
    }
};

SoundButton::SoundButton(const Container &parent)
    : Control(parent, new SoundButtonWidget(parent.containerWidget()), false)
    , m_button(static_cast<SoundButtonWidget *>(widget()))
{
    linkWidget(*m_button);
    // toggled fires for clicks and setChecked alike, so the names follow every change.
    QObject::connect(m_button, &QAbstractButton::toggled, m_button, [this] { showState(); });
    QObject::connect(m_button, &QAbstractButton::clicked, m_button,
                     [button = m_button] { button->runOwnerHandler(&SoundButton::onToggle); });
}

bool SoundButton::isOn() const
{
    return m_button->isChecked();
}

void SoundButton::setOn(bool on)
{
    m_button->setChecked(on);
    // Called here too because toggled does not fire when the state is unchanged.
    showState();
}

void SoundButton::setAccessibleNames(const QString &whenOn, const QString &whenOff)
{
    m_nameOn = whenOn;
    m_nameOff = whenOff;
    showState();
}

void SoundButton::showState()
{
    const QString name = m_button->isChecked() ? m_nameOn : m_nameOff;
    m_button->setAccessibleName(name);
    m_button->setToolTip(name);
    m_button->update();
}

void SoundButton::clickForTest()
{
    // A hidden or disabled button ignores the test click as it would the player's.
    if (m_button->isEnabled() && m_button->isVisible())
        m_button->click();
}

} // namespace platform
