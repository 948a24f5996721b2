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
        for (const PictureBox::Painting &p : owner->m_paintings)
            painter.drawImage(toPixelsF(p.into), p.source.image(), toPixelsF(p.from));
        painter.restore();

        if (border)
            paintSunkenBorder(painter);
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
        if (!handler || messageBoxOpen())
            return;
        const auto x = static_cast<Twips>(toTwips(event->position().x()));
        const auto y = static_cast<Twips>(toTwips(event->position().y()));
        // Copy: the handler may unload this very box.
        const PictureBox::MouseHandler call = handler;
        runHandler([&] { call(x, y); });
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

void PictureBox::setBackColor(Color color)
{
    m_backColor = color;
    m_box->update();
}

Twips PictureBox::innerWidth() const
{
    return std::max<Twips>(0, width() - (m_border ? static_cast<Twips>(toTwips(2 * BorderPixels)) : 0));
}

Twips PictureBox::innerHeight() const
{
    return std::max<Twips>(0, height() - (m_border ? static_cast<Twips>(toTwips(2 * BorderPixels)) : 0));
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
