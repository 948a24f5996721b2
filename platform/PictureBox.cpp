#include "PictureBox.h"
#include "ColorQt.h"
#include "Runtime.h"
#include "Twips.h"
#include "WidgetGuard.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

namespace platform {

namespace {
constexpr int BorderPixels = 2;

Integer buttonOf(Qt::MouseButtons buttons)
{
    Integer result = 0;
    if (buttons & Qt::LeftButton)
        result |= 1;
    if (buttons & Qt::RightButton)
        result |= 2;
    if (buttons & Qt::MiddleButton)
        result |= 4;
    return result;
}

Integer shiftOf(Qt::KeyboardModifiers modifiers)
{
    Integer result = 0;
    if (modifiers & Qt::ShiftModifier)
        result |= 1;
    if (modifiers & Qt::ControlModifier)
        result |= 2;
    if (modifiers & Qt::AltModifier)
        result |= 4;
    return result;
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
        return QWidget::event(event);
    }

    void paintEvent(QPaintEvent *event) override
    {
        if (!owner)
            return;
        QPainter painter(this);
        painter.setClipRegion(event->region());
        const int border = owner->m_border ? BorderPixels : 0;
        const QRect inner = rect().adjusted(border, border, -border, -border);
        painter.fillRect(inner, toQColor(owner->m_backColor));

        painter.save();
        painter.setClipRect(inner, Qt::IntersectClip);
        painter.translate(inner.topLeft());
        if (!owner->m_picture.isNull())
            painter.drawImage(QPointF(0, 0), owner->m_picture.image());
        // Replayed at the device's resolution, so a 2x screen gets the
        // picture's own pixels rather than an enlarged copy.
        for (const PictureBox::Painting &p : owner->m_paintings) {
            const QRectF target(toPixelsF(p.x1), toPixelsF(p.y1), toPixelsF(p.w1), toPixelsF(p.h1));
            const QRectF from(toPixelsF(p.x2), toPixelsF(p.y2), toPixelsF(p.w2), toPixelsF(p.h2));
            painter.drawImage(target, p.source.image(), from);
        }
        painter.restore();

        if (border)
            paintSunkenBorder(painter);
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        event->accept();
        deliver(owner ? owner->MouseDown : PictureBox::MouseHandler(), buttonOf(event->button()), event);
    }

    void mouseMoveEvent(QMouseEvent *event) override
    {
        event->accept();
        deliver(owner ? owner->MouseMove : PictureBox::MouseHandler(), buttonOf(event->buttons()), event);
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        event->accept();
        deliver(owner ? owner->MouseUp : PictureBox::MouseHandler(), buttonOf(event->button()), event);
    }

private:
    void deliver(const PictureBox::MouseHandler &handler, Integer button, QMouseEvent *event)
    {
        if (!handler || messageBoxOpen())
            return;
        const Integer shift = shiftOf(event->modifiers());
        const auto x = static_cast<Single>(toTwips(event->position().x()));
        const auto y = static_cast<Single>(toTwips(event->position().y()));
        // Copy: the handler may unload this very box.
        const PictureBox::MouseHandler call = handler;
        runHandler([&] { call(button, shift, x, y); });
    }

    void paintSunkenBorder(QPainter &painter)
    {
        const QRect r = rect();
        const QColor shadow(128, 128, 128), darkShadow(0, 0, 0), light(223, 223, 223), highlight(255, 255, 255);
        auto frame = [&](QRect box, const QColor &topLeft, const QColor &bottomRight) {
            painter.fillRect(QRect(box.left(), box.top(), box.width(), 1), topLeft);
            painter.fillRect(QRect(box.left(), box.top(), 1, box.height()), topLeft);
            painter.fillRect(QRect(box.left(), box.bottom(), box.width(), 1), bottomRight);
            painter.fillRect(QRect(box.right(), box.top(), 1, box.height()), bottomRight);
        };
        frame(r, shadow, highlight);
        frame(r.adjusted(1, 1, -1, -1), darkShadow, light);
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
    m_box->update();
}

void PictureBox::setBorder(bool fixedSingle3D)
{
    m_border = fixedSingle3D;
    m_box->update();
}

void PictureBox::setBackColor(Long color)
{
    m_backColor = color;
    m_box->update();
}

Single PictureBox::ScaleWidth() const
{
    return std::max<Single>(0, Width() - (m_border ? static_cast<Single>(toTwips(2 * BorderPixels)) : 0));
}

Single PictureBox::ScaleHeight() const
{
    return std::max<Single>(0, Height() - (m_border ? static_cast<Single>(toTwips(2 * BorderPixels)) : 0));
}

void PictureBox::PaintPicture(const platform::Picture &source, Single x1, Single y1, Single w1, Single h1,
                              Single x2, Single y2, Single w2, Single h2, Long)
{
    // Only plain copies are ever asked for; any raster operation copies.
    if (source.isNull())
        return;
    m_paintings.push_back({source, x1, y1, w1, h1, x2, y2, w2, h2});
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
