#include "PictureBox.h"
#include "InputGate.h"
#include "ColorQt.h"
#include "FocusRing.h"
#include "Runtime.h"
#include "Twips.h"
#include "WidgetGuard.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

namespace platform {

namespace {
// The sunken border: two rings of one design pixel each; in twips it
// stays 30 a side whatever the zoom.
constexpr Twips BorderTwips = 30;

double designPixels(Twips twips)
{
    return twips / TwipsPerPixel;
}

} // namespace

class PictureBoxWidget : public QWidget {
public:
    explicit PictureBoxWidget(QWidget *parent)
        : QWidget(parent)
    {
        // Everything is painted by us, every time, from what was kept.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    PictureBox *owner = nullptr;

protected:
    bool event(QEvent *event) override
    {
        EventScope scope(this);
        // Before Qt's own Tab handling: a piece held by keys takes Tab.
        if (owner && deliverKey(event, owner->onKey))
            return true;
        return QWidget::event(event);
    }

    void paintEvent(QPaintEvent *event) override
    {
        if (!owner)
            return;
        QPainter painter(this);
        painter.setClipRegion(event->region());
        const qreal ratio = devicePixelRatioF();
        const int ring = owner->m_border ? strokeDevicePixels(1, ratio) : 0;
        const qreal border = 2.0 * ring / ratio;
        const QRectF inner = QRectF(rect()).adjusted(border, border, -border, -border);
        painter.fillRect(inner, toQColor(owner->m_backColor));

        painter.save();
        painter.setClipRect(inner, Qt::IntersectClip);
        painter.translate(inner.topLeft());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Drawn at the device's resolution from the sharpest copy needed,
        // so a larger or denser screen gets the picture's own pixels rather
        // than an enlarged copy.
        const double density = zoom() * ratio;
        const platform::Picture &picture = owner->m_picture;
        if (!picture.isNull()) {
            const QRectF whole(0, 0, picture.pixelWidth(), picture.pixelHeight());
            const Picture::Pixels pixels = picture.pixelsFor(whole, density);
            const QRectF target(0, 0, whole.width() * zoom(), whole.height() * zoom());
            painter.drawImage(target, pixels.image, pixels.source);
        }
        for (const PictureBox::Painting &p : owner->m_paintings) {
            const QRectF from(designPixels(p.from.left), designPixels(p.from.top), designPixels(p.from.width),
                              designPixels(p.from.height));
            const Picture::Pixels pixels = p.source.pixelsFor(from, density);
            painter.drawImage(toPixelsF(p.into), pixels.image, pixels.source);
        }
        painter.restore();

        if (ring)
            paintSunkenBorder(painter, ratio, ring);
        paintFocusRing(this, painter);
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        event->accept();
        deliver(owner ? owner->onPress : PictureBox::MouseHandler(), event);
    }

    void mouseMoveEvent(QMouseEvent *event) override
    {
        event->accept();
        deliver(owner ? owner->onMove : PictureBox::MouseHandler(), event);
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        event->accept();
        deliver(owner ? owner->onRelease : PictureBox::MouseHandler(), event);
    }

private:
    void deliver(const PictureBox::MouseHandler &handler, QMouseEvent *event)
    {
        if (!handler || inputGate().isClosed())
            return;
        const auto x = static_cast<Twips>(toTwips(event->position().x()));
        const auto y = static_cast<Twips>(toTwips(event->position().y()));
        // Copy: the handler may unload this very box.
        const PictureBox::MouseHandler call = handler;
        runHandler([&] { call(x, y); });
    }

    // Two rings of `ring` device pixels: shadow and highlight outside, dark
    // shadow and light inside.
    void paintSunkenBorder(QPainter &painter, qreal ratio, int ring)
    {
        painter.save();
        painter.setClipping(false);
        painter.scale(1 / ratio, 1 / ratio);
        const QRect r(0, 0, int(std::lround(width() * ratio)), int(std::lround(height() * ratio)));
        const QColor shadow(128, 128, 128), darkShadow(0, 0, 0), light(223, 223, 223), highlight(255, 255, 255);
        auto frame = [&](QRect box, const QColor &topLeft, const QColor &bottomRight) {
            painter.fillRect(QRect(box.left(), box.top(), box.width(), ring), topLeft);
            painter.fillRect(QRect(box.left(), box.top(), ring, box.height()), topLeft);
            painter.fillRect(QRect(box.left(), box.bottom() - ring + 1, box.width(), ring), bottomRight);
            painter.fillRect(QRect(box.right() - ring + 1, box.top(), ring, box.height()), bottomRight);
        };
        frame(r, shadow, highlight);
        frame(r.adjusted(ring, ring, -ring, -ring), darkShadow, light);
        painter.restore();
    }
};

PictureBox::PictureBox(const Container &parent)
    : Control(new PictureBoxWidget(parent.containerWidget()), false)
    , m_box(static_cast<PictureBoxWidget *>(widget()))
    , m_backColor(SystemButtonFace)
{
    m_box->owner = this;
}

PictureBox::~PictureBox()
{
    if (widget())
        m_box->owner = nullptr;
}

void PictureBox::setPicture(const platform::Picture &picture)
{
    m_picture = picture;
    // The part a box shows is read now, once: the pieces cut from it then
    // paint from what is already there.
    if (!m_picture.isNull())
        m_picture.pixelsFor(QRectF(0, 0, innerWidth() / TwipsPerPixel, innerHeight() / TwipsPerPixel),
                            zoom() * m_box->devicePixelRatioF());
    m_box->update();
}

void PictureBox::setBorder(bool fixedSingle3D)
{
    m_border = fixedSingle3D;
    m_box->update();
}

void PictureBox::setBackColor(Color color)
{
    m_backColor = color;
    m_box->update();
}

Twips PictureBox::innerWidth() const
{
    return std::max<Twips>(0, width() - (m_border ? 2 * BorderTwips : 0));
}

Twips PictureBox::innerHeight() const
{
    return std::max<Twips>(0, height() - (m_border ? 2 * BorderTwips : 0));
}

void PictureBox::paintPicture(const platform::Picture &source, const TwipsRect &from, const TwipsRect &into)
{
    if (source.isNull())
        return;
    m_paintings.push_back({source, from, into});
    m_box->update();
}

void PictureBox::copyDesignOf(const PictureBox &templateBox)
{
    copySettingsFrom(templateBox);
    m_border = templateBox.m_border;
    m_backColor = templateBox.m_backColor;
    m_picture = templateBox.m_picture;
    setVisible(false);
}

} // namespace platform
