#include "Celebration.h"
#include "Twips.h"
#include "WidgetGuard.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QWidget>

#include <cmath>

namespace platform {

namespace {
constexpr double Pi = 3.14159265358979323846;
constexpr int FrameMilliseconds = 16;
constexpr int Hops = 3;
constexpr int Stars = 10;

QPainterPath star(QPointF centre, qreal radius)
{
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const qreal r = i % 2 ? radius * 0.45 : radius;
        const qreal angle = -Pi / 2 + i * Pi / 5;
        const QPointF point(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}
} // namespace

class CelebrationWidget : public QWidget {
public:
    explicit CelebrationWidget(QWidget *parent)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_TranslucentBackground);
        m_frames.setInterval(FrameMilliseconds);
        QObject::connect(&m_frames, &QTimer::timeout, this, [this] {
            if (m_clock.elapsed() >= m_length)
                stop();
            update();
        });
    }

    Picture picture;

    void play(int milliseconds)
    {
        m_length = milliseconds;
        m_clock.start();
        m_frames.start();
        show();
        update();
    }

    void stop()
    {
        m_frames.stop();
        hide();
    }

    bool playing() const { return m_frames.isActive(); }

protected:
    bool event(QEvent *event) override
    {
        EventScope scope(this);
        return QWidget::event(event);
    }

    void paintEvent(QPaintEvent *) override
    {
        if (!playing())
            return;
        const qreal t = std::min<qreal>(1.0, qreal(m_clock.elapsed()) / m_length);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);

        // The picture hops, landing between hops.
        const qreal side = std::min(width(), height()) * 0.55;
        const qreal hop = std::abs(std::sin(t * Hops * Pi));
        const QRectF body((width() - side) / 2, height() - side - hop * (height() - side) * 0.55, side, side);
        const QSize device = (body.size() * devicePixelRatioF()).toSize();
        if (!picture.isNull() && !device.isEmpty()) {
            if (m_scaled.size() != device) {
                m_scaled = picture.scaledTo(device);
                m_scaled.setDevicePixelRatio(devicePixelRatioF());
            }
            painter.drawImage(body.topLeft(), m_scaled);
        }

        // Stars fly out from it at each landing and fade.
        const qreal sinceLanding = std::fmod(t * Hops, 1.0);
        const QPointF from(width() / 2.0, height() - side / 2);
        const qreal reach = std::min(width(), height()) * 0.5 * sinceLanding;
        painter.setPen(Qt::NoPen);
        for (int i = 0; i < Stars; ++i) {
            const qreal angle = -Pi * (0.05 + 0.9 * i / (Stars - 1));
            const QPointF at(from.x() + reach * std::cos(angle), from.y() + reach * std::sin(angle));
            QColor colour = QColor::fromHsv((i * 36 + int(t * 360)) % 360, 160, 255);
            colour.setAlphaF(float(1.0 - sinceLanding));
            painter.setBrush(colour);
            painter.drawPath(star(at, side * 0.09 * (1.0 - 0.4 * sinceLanding)));
        }
    }

private:
    QTimer m_frames;
    QElapsedTimer m_clock;
    qint64 m_length = 1;
    QImage m_scaled;
};

Celebration::Celebration(const Container &parent)
    : Control(new CelebrationWidget(parent.containerWidget()), true)
    , m_view(static_cast<CelebrationWidget *>(widget()))
{
    m_view->hide();
}

Celebration::~Celebration() = default;

void Celebration::setPicture(const Picture &picture)
{
    m_view->picture = picture;
}

// Shown and hidden by its own clock; its place in the stacking order, on
// the window's surface under every button and piece, stays.
void Celebration::play(int milliseconds)
{
    m_view->play(std::max(1, milliseconds));
}

void Celebration::stop()
{
    m_view->stop();
}

bool Celebration::isPlaying() const
{
    return m_view->playing();
}

} // namespace platform
