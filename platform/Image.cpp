/*
 * The Qt label behind an Image control: it paints the picture either at its design size times the
 * zoom, or stretched to the widget through a kept scaled copy, and draws the focus ring last. A
 * released click that the ClickTracker accepts, or the Activate key, runs the owner's onClick.
 * Image stores the picture and hands it and the stretch flag to the widget, which repaints.
 */
#include "Image.h"
#include "ClickTracker.h"
#include "FocusRing.h"
#include "OwnedWidget.h"
#include "Zoom.h"

#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace platform {

class ImageWidget : public OwnedWidget<QLabel, Image> {
public:
    explicit ImageWidget(QWidget *parent)
        : OwnedWidget(parent)
    {
        setAttribute(Qt::WA_TranslucentBackground);
    }

    Picture source;
    bool stretch = false;

    void setSource(const Picture &picture)
    {
        source = picture;
        // Dropping the kept stretched copy makes the next stretched paint scale again from the new
        // picture.
        m_scaled = QImage();
        update();
    }

protected:
    bool handleEvent(QEvent *event) override
    {
        const auto activate = [this](Key key) {
            // Only Activate is taken, and only with a live owner whose onClick is set; any other
            // key, or a missing handler, goes on to QLabel's own handling.
            if (key != Key::Activate || !owner() || !owner()->onClick)
                return false;
            owner()->onClick();
            return true;
        };
        if (deliverKey(event, activate))
            return true;
        return QLabel::event(event);
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        if (source.isNull()) {
            paintFocusRing(this, painter);
            return;
        }
        const qreal ratio = devicePixelRatioF();
        if (!stretch) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            const QRectF whole(0, 0, source.pixelWidth(), source.pixelHeight());
            // Pixels are asked at zoom times device ratio: zoom 2 on a 1.5 screen asks for 3
            // pixels per design pixel, and pixels.source marks the part of the returned image to
            // use.
            const Picture::Pixels pixels = source.pixelsFor(whole, zoom().factor() * ratio);
            painter.drawImage(QRectF(0, 0, whole.width() * zoom().factor(), whole.height() * zoom().factor()), pixels.image,
                              pixels.source);
            paintFocusRing(this, painter);
            return;
        }
        // Scale once per size and device resolution, smoothly, from the
        // smallest copy of the picture with pixels enough, and keep it.
        const QSize device = (QSizeF(size()) * ratio).toSize();
        // Rescaled only when the widget's size or the screen's ratio changes the device size.
        if (m_scaled.size() != device) {
            m_scaled = source.scaledTo(device);
            // With the ratio set, drawing at logical (0, 0) fills the widget's logical size rather
            // than its device size.
            m_scaled.setDevicePixelRatio(ratio);
        }
        painter.drawImage(QPointF(0, 0), m_scaled);
        paintFocusRing(this, painter);
    }

    void mousePressEvent(QMouseEvent *event) override { m_click.press(event); }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (m_click.release(event, this))
            runOwnerHandler(&Image::onClick);
    }

private:
    QImage m_scaled;
    ClickTracker m_click;
};

Image::Image(const Container &parent)
    : Control(parent, new ImageWidget(parent.containerWidget()), true)
    , m_image(static_cast<ImageWidget *>(widget()))
{
    linkWidget(*m_image);
}

void Image::setPicture(const platform::Picture &picture)
{
    m_picture = picture;
    m_image->setSource(picture);
}

void Image::setStretch(bool stretch)
{
    m_image->stretch = stretch;
    m_image->update();
}

} // namespace platform
