#include "PictureBox.h"
#include "InputGate.h"
#include "ColorQt.h"
#include "FocusRing.h"
#include "OutlinePath.h"
#include "OwnedWidget.h"
#include "Runtime.h"
#include "Zoom.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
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

class PictureBoxWidget : public OwnedWidget<QWidget, PictureBox> {
public:
    explicit PictureBoxWidget(QWidget *parent)
        : OwnedWidget(parent)
    {
        // Everything is painted by us, every time, from what was kept.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    bool handleEvent(QEvent *event) override
    {
        // Before Qt's own Tab handling: a piece held by keys takes Tab.
        if (owner() && deliverKey(event, owner()->onKey))
            return true;
        return QWidget::event(event);
    }

    void focusInEvent(QFocusEvent *event) override
    {
        QWidget::focusInEvent(event);
        if (owner() && owner()->onFocus)
            owner()->onFocus();
    }

    void paintEvent(QPaintEvent *event) override
    {
        if (!owner())
            return;
        QPainter painter(this);
        painter.setClipRegion(event->region());
        if (owner()->m_shape) {
            paintShaped(painter);
            return;
        }
        const qreal ratio = devicePixelRatioF();
        const int ring = owner()->m_border ? zoom().strokeDevicePixels(1, ratio) : 0;
        const qreal border = 2.0 * ring / ratio;
        const QRectF inner = QRectF(rect()).adjusted(border, border, -border, -border);
        painter.fillRect(inner, toQColor(owner()->m_backColor));

        painter.save();
        painter.setClipRect(inner, Qt::IntersectClip);
        paintContent(painter, inner.topLeft(), ratio);
        painter.restore();

        if (ring)
            paintSunkenBorder(painter, ratio, ring);
        paintFocusRing(this, painter);
    }

public:
    // Widget, shape or zoom changed: the shape is drawn afresh when next shown.
    void shapeChanged()
    {
        m_shaped = QImage();
        if (!owner() || !owner()->m_shape) {
            clearMask();
            setAttribute(Qt::WA_OpaquePaintEvent, true);
            return;
        }
        // What lies under the box shows round the shape.
        setAttribute(Qt::WA_OpaquePaintEvent, false);
        setMask(maskOf(shapePath()));
    }

    void contentChanged()
    {
        m_shaped = QImage();
        update();
    }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        event->accept();
        deliver(owner() ? owner()->onPress : PictureBox::MouseHandler(), event);
    }

    void mouseMoveEvent(QMouseEvent *event) override
    {
        event->accept();
        deliver(owner() ? owner()->onMove : PictureBox::MouseHandler(), event);
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        event->accept();
        deliver(owner() ? owner()->onRelease : PictureBox::MouseHandler(), event);
    }

    void resizeEvent(QResizeEvent *) override
    {
        if (owner() && owner()->m_shape)
            shapeChanged();
    }

private:
    // The box's picture and what was painted into it, with the box's inner
    // top left corner at `origin`. Drawn at the device's resolution from
    // the sharpest copy needed, so a larger or denser screen gets the
    // picture's own pixels rather than an enlarged copy.
    void paintContent(QPainter &painter, QPointF origin, qreal ratio)
    {
        painter.translate(origin);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const double density = zoom().factor() * ratio;
        const platform::Picture &picture = owner()->m_picture;
        if (!picture.isNull()) {
            const QRectF whole(0, 0, picture.pixelWidth(), picture.pixelHeight());
            const Picture::Pixels pixels = picture.pixelsFor(whole, density);
            const QRectF target(0, 0, whole.width() * zoom().factor(), whole.height() * zoom().factor());
            painter.drawImage(target, pixels.image, pixels.source);
        }
        for (const PictureBox::Painting &p : owner()->m_paintings) {
            const QRectF from(designPixels(p.from.left), designPixels(p.from.top), designPixels(p.from.width),
                              designPixels(p.from.height));
            const Picture::Pixels pixels = p.source.pixelsFor(from, density);
            painter.drawImage(zoom().toPixelsF(p.into), pixels.image, pixels.source);
        }
    }

    // The shape in the widget's own pixels.
    QPainterPath shapePath() const { return outlinePath(*owner()->m_shape, owner()->m_shapeOrigin, zoom().factor()); }

    // The pixels the shape and its smooth edge touch: a press anywhere else
    // goes to what lies under the box. Scanned from the outline's polygon
    // and grown by a pixel each way, not painted: painting a shape this
    // large hands its rows to other threads, which a busy machine makes wait.
    QRegion maskOf(const QPainterPath &path) const
    {
        const QRegion inside(path.toFillPolygon().toPolygon(), Qt::WindingFill);
        return inside + inside.translated(1, 0) + inside.translated(-1, 0) + inside.translated(0, 1)
               + inside.translated(0, -1);
    }

    // The shape, drawn once at the device's resolution and kept: a carried
    // piece passes over many others, each repainted from its copy.
    void paintShaped(QPainter &painter)
    {
        const qreal ratio = devicePixelRatioF();
        const QSize device(int(std::lround(width() * ratio)), int(std::lround(height() * ratio)));
        if (m_shaped.isNull() || m_shaped.size() != device || m_shapedZoom != zoom().factor()
            || m_shaped.devicePixelRatio() != ratio) {
            m_shaped = drawShape(device, ratio);
            m_shapedZoom = zoom().factor();
        }
        painter.drawImage(QPointF(0, 0), m_shaped);
        paintFocusRing(this, painter, shapePath());
    }

    QImage drawShape(QSize device, qreal ratio)
    {
        if (device.isEmpty())
            return QImage();
        // What the box would show whole, then only its part inside the
        // shape, with smooth edges, in device pixels.
        QImage content(device, QImage::Format_ARGB32_Premultiplied);
        {
            QPainter painter(&content);
            painter.fillRect(content.rect(), toQColor(owner()->m_backColor));
            painter.scale(ratio, ratio);
            paintContent(painter, QPointF(0, 0), ratio);
        }
        const QPainterPath path = QTransform::fromScale(ratio, ratio).map(shapePath());
        QImage shaped(device, QImage::Format_ARGB32_Premultiplied);
        shaped.fill(Qt::transparent);
        {
            QPainter painter(&shaped);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.fillPath(path, QBrush(content));
            // The edge, inside the shape only (a stroke's inner half): a
            // soft dark band and a light line over it, one design pixel.
            const double unit = zoom().factor() * ratio;
            painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
            painter.strokePath(path, QPen(QColor(0, 0, 0, 110), 4 * unit));
            painter.strokePath(path, QPen(QColor(255, 255, 255, 235), 2 * unit));
        }
        shaped.setDevicePixelRatio(ratio);
        return shaped;
    }

    QImage m_shaped; // the shape as last drawn
    double m_shapedZoom = 0;

    void deliver(const PictureBox::MouseHandler &handler, QMouseEvent *event)
    {
        if (!handler || inputGate().isClosed())
            return;
        const auto x = static_cast<Twips>(zoom().toTwips(event->position().x()));
        const auto y = static_cast<Twips>(zoom().toTwips(event->position().y()));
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
    : Control(parent, new PictureBoxWidget(parent.containerWidget()), false)
    , m_box(static_cast<PictureBoxWidget *>(widget()))
    , m_backColor(SystemButtonFace)
{
    linkWidget(*m_box);
}

void PictureBox::setShape(const Outline &outline, TwipsPoint origin)
{
    m_shape = outline;
    m_shapeOrigin = origin;
    m_box->shapeChanged();
    m_box->update();
}

void PictureBox::clearShape()
{
    if (!m_shape)
        return;
    m_shape.reset();
    m_box->shapeChanged();
    m_box->update();
}

void PictureBox::setPicture(const platform::Picture &picture)
{
    m_picture = picture;
    // The part a box shows is read now, once: the pieces cut from it then
    // paint from what is already there.
    if (!m_picture.isNull())
        m_picture.pixelsFor(QRectF(0, 0, innerWidth() / TwipsPerPixel, innerHeight() / TwipsPerPixel),
                            zoom().factor() * m_box->devicePixelRatioF());
    m_box->contentChanged();
}

void PictureBox::setBorder(bool fixedSingle3D)
{
    m_border = fixedSingle3D;
    m_box->contentChanged();
}

void PictureBox::setBackColor(Color color)
{
    m_backColor = color;
    m_box->contentChanged();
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
    m_box->contentChanged();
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
