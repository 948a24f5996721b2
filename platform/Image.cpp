#include "Image.h"
#include "ClickTracker.h"
#include "Runtime.h"
#include "WidgetGuard.h"

#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace platform {

class ImageWidget : public QLabel {
public:
    explicit ImageWidget(QWidget *parent)
        : QLabel(parent)
    {
        setAttribute(Qt::WA_TranslucentBackground);
    }

    Image *owner = nullptr;
    QImage source;
    bool stretch = false;

    void setSource(const QImage &image)
    {
        source = image;
        m_scaled = QImage();
        update();
    }

protected:
    bool event(QEvent *event) override
    {
        EventScope scope(this);
        return QLabel::event(event);
    }

    void paintEvent(QPaintEvent *) override
    {
        if (source.isNull())
            return;
        QPainter painter(this);
        if (!stretch) {
            painter.drawImage(QPointF(0, 0), source);
            return;
        }
        // Scale once per size and device resolution, smoothly, and keep it:
        // thumbnails are large pictures shown small.
        const qreal ratio = devicePixelRatioF();
        const QSize device = (QSizeF(size()) * ratio).toSize();
        if (m_scaled.size() != device) {
            m_scaled = source.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            m_scaled.setDevicePixelRatio(ratio);
        }
        painter.drawImage(QPointF(0, 0), m_scaled);
    }

    void mousePressEvent(QMouseEvent *event) override { m_click.press(event); }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (m_click.release(event, this) && owner && owner->onClick)
            runHandler(owner->onClick);
    }

private:
    QImage m_scaled;
    ClickTracker m_click;
};

Image::Image(const Container &parent)
    : Control(new ImageWidget(parent.containerWidget()), true)
    , m_image(static_cast<ImageWidget *>(widget()))
{
    m_image->owner = this;
}

Image::~Image()
{
    if (widget())
        m_image->owner = nullptr;
}

void Image::setPicture(const platform::Picture &picture)
{
    m_picture = picture;
    m_image->setSource(picture.image());
}

void Image::setStretch(bool stretch)
{
    m_image->stretch = stretch;
    m_image->update();
}

} // namespace platform
