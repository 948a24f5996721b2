/*
 * A translucent overlay that lets clicks through. It shows a picture making Hops hops while a ring
 * of stars bursts from its landing point, for a set length of time, and Celebration wraps it as a
 * lightweight Control. play() stores the length, restarts the elapsed clock and the 16 ms frame
 * timer, and shows the widget. Each tick repaints, and the tick that reaches the length stops and
 * hides it first. Every frame is derived only from t, the elapsed fraction clamped to 1, so a late
 * or missed tick just skips ahead.
 */
#include "Celebration.h"
#include "Zoom.h"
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
constexpr int Stars = 12;

// Ten points, 36° apart, starting straight up and alternating between the full radius and 45% of
// it.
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

class CelebrationWidget : public GuardedWidget<QWidget> {
public:
    explicit CelebrationWidget(QWidget *parent)
        : GuardedWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_TranslucentBackground);
        m_frames.setInterval(FrameMilliseconds);
        QObject::connect(&m_frames, &QTimer::timeout, this, [this] {
            // stop() comes before update(), so the last requested paint finds the widget not
            // playing and draws nothing.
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
    void paintEvent(QPaintEvent *) override
    {
        if (!playing())
            return;
        // m_length is at least 1, from its default and from Celebration::play, so the division is
        // defined.
        const qreal t = std::min<qreal>(1.0, qreal(m_clock.elapsed()) / m_length);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);

        // The picture hops, landing between hops, low in the area; the
        // stars have room all around where it lands.
        const qreal side = std::min<qreal>(width() * 0.45, height() * 0.35);
        const qreal landing = height() - side * 1.05; // the centre, where it lands
        // Zero at t = 0, 1/3, 2/3 and 1 (the landings) and 1 at mid-hop. Example: a 800×600 area
        // gives side 210, landing 379.5 and a peak lift of (379.5 − 210) × 0.6 ≈ 101.7.
        const qreal hop = std::abs(std::sin(t * Hops * Pi));
        const QRectF body((width() - side) / 2, landing - side / 2 - hop * (landing - side) * 0.6, side, side);

        // Stars burst from where it lands, all around, and fade as they go.
        const qreal sinceLanding = std::fmod(t * Hops, 1.0);
        const QPointF from(width() / 2.0, landing);
        const qreal reach = side * (0.3 + 0.65 * sinceLanding);
        const qreal fade = sinceLanding < 0.6 ? 1.0 : (1.0 - sinceLanding) / 0.4;
        static const QColor colours[] = {QColor(255, 214, 0), QColor(255, 105, 180), QColor(80, 200, 255),
                                         QColor(140, 230, 80)};
        painter.setPen(Qt::NoPen);
        for (int i = 0; i < Stars; ++i) {
            // Stars are 30° apart. The whole ring turns a quarter turn over the play, and its
            // height is squashed to 0.8.
            const qreal angle = 2 * Pi * i / Stars + t * Pi / 2;
            const QPointF at(from.x() + reach * std::cos(angle), from.y() + reach * std::sin(angle) * 0.8);
            QColor colour = colours[i % 4];
            colour.setAlphaF(float(fade));
            painter.setBrush(colour);
            painter.drawPath(star(at, side * 0.11));
        }

        // The picture is scaled to device pixels and tagged with the ratio, so drawImage lays it
        // over the logical body rect sharply. It is rescaled only when that size changes.
        const QSize device = (body.size() * devicePixelRatioF()).toSize();
        if (!picture.isNull() && !device.isEmpty()) {
            if (m_scaled.size() != device) {
                m_scaled = picture.scaledTo(device);
                m_scaled.setDevicePixelRatio(devicePixelRatioF());
            }
            painter.drawImage(body.topLeft(), m_scaled);
        }
    }

private:
    QTimer m_frames;
    QElapsedTimer m_clock;
    qint64 m_length = 1;
    QImage m_scaled;
};

// Lightweight: it stays on the window's surface behind buttons and pieces. It stays hidden until
// play().
Celebration::Celebration(const Container &parent)
    : Control(parent, new CelebrationWidget(parent.containerWidget()), true)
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
