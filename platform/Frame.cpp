/*
 * Draws a group frame by hand on a QGroupBox: a background fill, an etched outline, and the
 * caption laid over the top line. FrameWidget keeps the colours and turns a mouse click, or a
 * press from accessibility, into the owning Frame's onClick. The press only goes through while the
 * input gate is open. Frame passes its setters on to the widget, and the first Frame made installs
 * the accessibility factory.
 */
#include "Frame.h"
#include "ClickTracker.h"
#include "ColorQt.h"
#include "InputGate.h"
#include "Zoom.h"
#include "OwnedWidget.h"

#include <QAccessibleWidget>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPainter>

namespace platform {

class FrameWidget : public OwnedWidget<QGroupBox, Frame> {
public:
    explicit FrameWidget(QWidget *parent)
        : OwnedWidget(parent)
    {
    }

    // These are the defaults until setBackColor or setForeColor. paintEvent reads them on every
    // repaint.
    QColor back{QColor(192, 192, 192)};
    QColor fore{Qt::black};

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), back);
        const QFontMetrics metrics(font());
        // The etched line runs through the middle of the caption's line height, so the caption
        // covers it there.
        const int lineY = metrics.height() / 2;

        // An etched line, dark then light, a ring apart: whole device
        // pixels, one design pixel wide at any zoom.
        const qreal ratio = devicePixelRatioF();
        const int ring = zoom().strokeDevicePixels(1, ratio);
        const auto device = [ratio](qreal logical) { return int(std::lround(logical * ratio)); };
        painter.save();
        // From here on the painter works in device pixels, so each band is a whole number of
        // pixels.
        painter.scale(1 / ratio, 1 / ratio);
        // The dark box is one ring smaller so that its light copy, moved one ring down and right,
        // still ends at the edge. For example, at ratio 2 and width 100 the device width is 200.
        // With ring 2, the dark box is 198 wide and the light one reaches 200.
        const QRect dark(0, device(lineY), device(width()) - ring, device(height()) - device(lineY) - ring);
        const auto outline = [&](const QRect &box, const QColor &color) {
            painter.fillRect(QRect(box.left(), box.top(), box.width(), ring), color);
            painter.fillRect(QRect(box.left(), box.top(), ring, box.height()), color);
            painter.fillRect(QRect(box.left(), box.top() + box.height() - ring, box.width(), ring), color);
            painter.fillRect(QRect(box.left() + box.width() - ring, box.top(), ring, box.height()), color);
        };
        outline(dark, QColor(128, 128, 128));
        // The light outline is drawn second, so it wins where the two overlap.
        outline(dark.translated(ring, ring), QColor(255, 255, 255));
        painter.restore();

        const QString caption = title();
        if (caption.isEmpty())
            return;
        const qreal z = zoom().factor();
        const int captionWidth = metrics.horizontalAdvance(caption);
        // The caption starts 8 design pixels in and is 4 wider than its text. Filling it with the
        // back colour cuts the etched line behind the text.
        const QRectF captionRect(8 * z, 0, captionWidth + 4 * z, metrics.height());
        painter.fillRect(captionRect, back);
        painter.setPen(fore);
        painter.drawText(captionRect, Qt::AlignCenter, caption);
    }

    void mousePressEvent(QMouseEvent *event) override { m_click.press(event); }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // The ClickTracker decides whether this release completes a click.
        if (m_click.release(event, this))
            runOwnerHandler(&Frame::onClick);
    }

public:
    bool clickable() const { return owner() && owner()->onClick; }
    // As a click, for those who click by other means than a mouse.
    void press()
    {
        // A press that comes without a mouse still waits on the gate; while the gate is closed it
        // is dropped.
        if (inputGate().isOpen())
            runOwnerHandler(&Frame::onClick);
    }

private:
    ClickTracker m_click;
};

namespace {
// A frame that answers a click offers it as its action too, so that a
// screen reader, a switch or a test's hand can press it.
class FrameAccessible : public QAccessibleWidget {
public:
    explicit FrameAccessible(FrameWidget *frame)
        : QAccessibleWidget(frame, QAccessible::Grouping)
    {
    }
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (frame()->clickable())
            names.prepend(pressAction());
        return names;
    }
    void doAction(const QString &name) override
    {
        if (name == pressAction() && frame()->clickable())
            frame()->press();
        else
            QAccessibleWidget::doAction(name);
    }
    QString text(QAccessible::Text t) const override
    {
        // When no accessible name is set, the caption serves as the name.
        if (t == QAccessible::Name && QAccessibleWidget::text(t).isEmpty())
            return frame()->title();
        return QAccessibleWidget::text(t);
    }

private:
    FrameWidget *frame() const { return static_cast<FrameWidget *>(widget()); }
};

QAccessibleInterface *frameAccessible(const QString &, QObject *object)
{
    // Any other object gets null here, which leaves it to Qt's other factories.
    if (auto *frame = dynamic_cast<FrameWidget *>(object))
        return new FrameAccessible(frame);
    return nullptr;
}
} // namespace

Frame::Frame(const Container &parent)
    : Control(parent, new FrameWidget(parent.containerWidget()), false)
    , m_frame(static_cast<FrameWidget *>(widget()))
{
    // The static lambda runs once, so the factory is installed only once however many frames are
    // made.
    static const bool accessible = [] {
        QAccessible::installFactory(frameAccessible);
        return true;
    }();
    (void)accessible;
    linkWidget(*m_frame);
}

void Frame::setTitle(const QString &title)
{
    m_frame->setTitle(title);
}

QString Frame::title() const
{
    return m_frame->title();
}

void Frame::setFont(const Font &font)
{
    // The zoom scales the font, and paintEvent's metrics and caption offsets follow it.
    m_frame->setFont(toQFont(font, zoom()));
}

void Frame::setForeColor(Color color)
{
    m_frame->fore = toQColor(color);
    // update() is needed because the colour is only read in paintEvent.
    m_frame->update();
}

void Frame::setBackColor(Color color)
{
    m_frame->back = toQColor(color);
    m_frame->update();
}

QWidget *Frame::containerWidget() const
{
    // Controls made with this frame as their container are children of the group box.
    return m_frame;
}

} // namespace platform
