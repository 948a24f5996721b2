#include "Form.h"
#include "InputGate.h"
#include "ColorQt.h"
#include "FocusRing.h"
#include "Forms.h"
#include "OutlinePath.h"
#include "Runtime.h"
#include "RuntimeInternal.h"
#include "Zoom.h"
#include "WidgetGuard.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace platform {

class FormWidget : public GuardedWidget<QWidget> {
public:
    explicit FormWidget(Form *form)
        : GuardedWidget(nullptr)
        , m_form(form)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        // Keys come here when no control has the focus, but Tab passes it
        // by: it goes from control to control.
        setFocusPolicy(Qt::ClickFocus);
    }

    QColor back{QColor(192, 192, 192)};

    // The code of the character a key produces, or -1 for keys that produce
    // none (arrows, function keys, a modifier alone).
    static int keyAsciiOf(const QKeyEvent *event)
    {
        switch (event->key()) {
        case Qt::Key_Escape: return 27;
        case Qt::Key_Backspace: return 8;
        case Qt::Key_Return:
        case Qt::Key_Enter: return 13;
        case Qt::Key_Tab: return 9;
        default: break;
        }
        const QString text = event->text();
        if (text.isEmpty() || !text.at(0).isPrint())
            return -1;
        const char16_t code = text.at(0).unicode();
        return code < 0x8000 ? code : -1;
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        painter.fillRect(event->rect(), back);
        if (!m_form->m_underlay.picture.isNull())
            paintUnderlay(painter, event->rect());
        if (!m_form->m_curves.empty())
            paintCurves(painter, event->rect());
        if (m_form->m_drawing.empty())
            return;
        // Lines cover whole device pixels, on the pixel grid the controls
        // stand on, and grow with the zoom: sharp at any size. The last
        // point is left out, as line drawing always has.
        const qreal ratio = devicePixelRatioF();
        const Zoom zoom = m_form->m_zoom;
        const int width = zoom.strokeDevicePixels(1, ratio);
        const auto device = [ratio, zoom](Twips twips) { return int(std::lround(zoom.toPixels(twips) * ratio)); };
        painter.scale(1 / ratio, 1 / ratio);
        for (const Form::Stroke &stroke : m_form->m_drawing) {
            const QColor color = toQColor(stroke.color);
            const int x1 = device(stroke.x1), y1 = device(stroke.y1);
            const int x2 = device(stroke.x2), y2 = device(stroke.y2);
            if (y1 == y2)
                painter.fillRect(QRect(std::min(x1, x2), y1, std::abs(x2 - x1), width), color);
            else if (x1 == x2)
                painter.fillRect(QRect(x1, std::min(y1, y2), width, std::abs(y2 - y1)), color);
            else {
                painter.setPen(QPen(color, width));
                painter.drawLine(QPoint(x1, y1), QPoint(x2, y2));
            }
        }
    }

public:
    // From the first showing on, the screen the window is on is followed:
    // the window going to another, and that screen's size and density.
    void watchScreen()
    {
        QWindow *window = windowHandle();
        if (m_watching || !window)
            return;
        m_watching = true;
        connect(window, &QWindow::screenChanged, this, [this](QScreen *screen) {
            watch(screen);
            screenChanged();
        });
        watch(window->screen());
    }

    void screenChanged()
    {
        if (m_form->m_loaded && m_form->onScreenChanged)
            runHandler(m_form->onScreenChanged);
    }

    // Drawn, the pixels the underlay and the curves asked for are kept, so a
    // carried piece's every step repaints from them.
    void forgetDrawn()
    {
        m_underlayPixels = QImage();
        m_curvePaths.clear();
    }

    // The picture's own pixels at the device's resolution, mixed once with
    // the window's colour.
    void paintUnderlay(QPainter &painter, const QRect &exposed)
    {
        const Form::Underlay &u = m_form->m_underlay;
        const Zoom zoom = m_form->m_zoom;
        const QRect area = zoom.toPixelsF(u.into).toAlignedRect();
        if (!area.intersects(exposed))
            return;
        const qreal ratio = devicePixelRatioF();
        const QSize device(int(std::lround(area.width() * ratio)), int(std::lround(area.height() * ratio)));
        if (m_underlayPixels.isNull() || m_underlayPixels.size() != device) {
            m_underlayPixels = QImage(device, QImage::Format_RGB32);
            m_underlayPixels.fill(back);
            QPainter p(&m_underlayPixels);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.setOpacity(u.opacity);
            const QRectF from(u.from.left / TwipsPerPixel, u.from.top / TwipsPerPixel, u.from.width / TwipsPerPixel,
                              u.from.height / TwipsPerPixel);
            const Picture::Pixels pixels = u.picture.pixelsFor(from, zoom.factor() * ratio);
            const QRectF into = zoom.toPixelsF(u.into);
            p.drawImage(QRectF((into.left() - area.left()) * ratio, (into.top() - area.top()) * ratio,
                               into.width() * ratio, into.height() * ratio),
                        pixels.image, pixels.source);
            p.end();
            m_underlayPixels.setDevicePixelRatio(ratio);
        }
        painter.drawImage(area.topLeft(), m_underlayPixels);
    }

    // Smooth lines as wide as the straight ones, centred on the device
    // pixels a straight line at the same place covers.
    void paintCurves(QPainter &painter, const QRect &exposed)
    {
        const qreal ratio = devicePixelRatioF();
        const Zoom zoom = m_form->m_zoom;
        const int width = zoom.strokeDevicePixels(1, ratio);
        if (m_curvePaths.size() != m_form->m_curves.size() || m_curvesRatio != ratio) {
            m_curvePaths.clear();
            const QTransform toDevice = QTransform::fromScale(ratio, ratio).translate(0.5 * width / ratio,
                                                                                       0.5 * width / ratio);
            for (const Form::Curve &curve : m_form->m_curves) {
                const QPainterPath path = toDevice.map(stepsPath(curve.start, curve.steps, {0, 0}, zoom.factor()));
                const QRectF bounds = path.boundingRect().adjusted(-width, -width, width, width);
                m_curvePaths.push_back({path, bounds, toQColor(curve.color)});
            }
            m_curvesRatio = ratio;
        }
        const QRectF exposedDevice(exposed.left() * ratio, exposed.top() * ratio, exposed.width() * ratio,
                                   exposed.height() * ratio);
        painter.save();
        painter.scale(1 / ratio, 1 / ratio);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(Qt::NoBrush);
        for (const CurvePath &curve : m_curvePaths) {
            if (!curve.bounds.intersects(exposedDevice))
                continue; // most of them, while a piece is carried
            painter.setPen(QPen(curve.color, width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
            painter.drawPath(curve.path);
        }
        painter.restore();
    }

protected:
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::DevicePixelRatioChange)
            screenChanged();
        return QWidget::event(event);
    }
#endif

    // The window shows no sign of having the focus: a click on a button,
    // which takes the focus from it, must not repaint the whole window.
    void focusInEvent(QFocusEvent *) override {}
    void focusOutEvent(QFocusEvent *) override {}

    // Qt would go on from wherever its chain last stood: the window says
    // where a Tab from nowhere leads.
    bool focusNextPrevChild(bool next) override
    {
        // Only from the window itself: Qt also asks here when a control
        // with the focus is hidden or switched off, and then moves it on.
        const QWidget *focused = QApplication::focusWidget();
        const bool nowhere = !focused || focused == this;
        if (nowhere && m_form->isLoaded() && m_form->onTabFromNowhere(next))
            return true;
        return QWidget::focusNextPrevChild(next);
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        const int keyAscii = keyAsciiOf(event);
        if (keyAscii < 0 || m_form->gate().isClosed()) {
            QWidget::keyPressEvent(event);
            return;
        }
        event->accept();
        Form *form = m_form;
        const bool repeat = event->isAutoRepeat();
        runHandler([form, keyAscii, repeat] {
            form->m_keyIsRepeat = repeat;
            form->onKeyPress(keyAscii);
        });
    }

    // Only local files: a picture from the web is no photo of the family's.
    static QStringList localFilesOf(const QMimeData *data)
    {
        QStringList paths;
        if (data)
            for (const QUrl &url : data->urls())
                if (url.isLocalFile())
                    paths << QDir::cleanPath(url.toLocalFile());
        return paths;
    }

    void dragEnterEvent(QDragEnterEvent *event) override
    {
        if (!localFilesOf(event->mimeData()).isEmpty() && !m_form->gate().isClosed())
            event->acceptProposedAction();
    }

    void dropEvent(QDropEvent *event) override
    {
        const QStringList paths = localFilesOf(event->mimeData());
        if (paths.isEmpty() || m_form->gate().isClosed())
            return;
        event->acceptProposedAction();
        Form *form = m_form;
        runHandler([form, paths] { form->onFilesDropped(paths); });
    }

    void closeEvent(QCloseEvent *event) override
    {
        // The window stays ours: the form decides whether it goes.
        event->ignore();
        if (!m_form->m_loaded || m_form->gate().isClosed())
            return;
        Form *form = m_form;
        runHandler([form] { form->onClose(); });
    }

private:
    void watch(QScreen *screen)
    {
        for (const QMetaObject::Connection &connection : m_screenConnections)
            disconnect(connection);
        m_screenConnections.clear();
        if (!screen)
            return;
        const auto changed = [this] { screenChanged(); };
        m_screenConnections = {
            connect(screen, &QScreen::geometryChanged, this, changed),
            // The density follows the logical dots per inch.
            connect(screen, &QScreen::logicalDotsPerInchChanged, this, changed),
        };
    }

    Form *m_form;
    bool m_watching = false;
    std::vector<QMetaObject::Connection> m_screenConnections;
    QImage m_underlayPixels;
    struct CurvePath {
        QPainterPath path; // in device pixels
        QRectF bounds;
        QColor color;
    };
    std::vector<CurvePath> m_curvePaths;
    qreal m_curvesRatio = 0;
};

Form::Form(InputGate &gate, Zoom zoom)
    : m_gate(gate)
    , m_zoom(zoom)
    , m_widget(new FormWidget(this))
{
}

Form::Form(Zoom zoom)
    : Form(inputGate(), zoom)
{
}

Form::~Form()
{
    Forms::forget(this);
    // Windows owned by this one are their own forms' to destroy.
    for (QObject *child : m_widget->children())
        if (auto *owned = dynamic_cast<FormWidget *>(child))
            owned->setParent(nullptr);
    delete m_widget;
}

QWidget *Form::containerWidget() const
{
    return m_widget;
}

QWidget *Form::window() const
{
    return m_widget;
}

void Form::show()
{
    if (!m_loaded) {
        m_loaded = true;
        Forms::noteLoaded(this);
        if (onLoaded)
            onLoaded();
        onLoad();
        if (!m_loaded)
            return; // onLoad unloaded it again
    }
    if (!m_shownOnce) {
        m_shownOnce = true;
        placeOnScreen();
    }
    // A screen a test pretends to have cannot be filled: there the window
    // stands as on that screen.
    if (m_frame == Frame::FullScreen && !screenPretended())
        m_widget->showFullScreen();
    else
        m_widget->show();
    m_widget->raise();
    m_widget->activateWindow();
    m_widget->setFocus(Qt::ActiveWindowFocusReason);
    m_widget->watchScreen();
    onShown();
}

void Form::unload()
{
    if (!m_loaded)
        return;
    m_loaded = false;
    m_widget->hide();
    Forms::noteUnloaded(this);
    if (onUnloaded)
        onUnloaded();
}

void Form::setTitle(const QString &title)
{
    m_widget->setWindowTitle(title);
}

QString Form::title() const
{
    return m_widget->windowTitle();
}

Twips Form::screenWidth() const
{
    return m_zoom.toTwips(screenMetrics().width);
}

Twips Form::screenHeight() const
{
    return m_zoom.toTwips(screenMetrics().height);
}

ScreenMetrics Form::screenMetrics() const
{
    ScreenMetrics metrics{800, 600, 1.0};
    if (const QScreen *screen = m_widget->screen())
        metrics = {screen->geometry().width(), screen->geometry().height(), screen->devicePixelRatio()};
    if (screenPretended()) {
        metrics.width = screenPixelWidth();
        metrics.height = screenPixelHeight();
    }
    if (pretendedDevicePixelRatio() > 0)
        metrics.devicePixelRatio = pretendedDevicePixelRatio();
    return metrics;
}

void Form::putOnScreenOf(const Form &other)
{
    if (QScreen *screen = other.m_widget->screen())
        m_widget->setScreen(screen);
}

bool Form::isMinimized() const
{
    return m_widget->isMinimized();
}

void Form::setWidth(Twips width)
{
    m_width = width;
    m_widget->setFixedSize(m_zoom.toPixels(m_width), m_zoom.toPixels(m_height));
}

void Form::setHeight(Twips height)
{
    m_height = height;
    m_widget->setFixedSize(m_zoom.toPixels(m_width), m_zoom.toPixels(m_height));
}

void Form::setBackColor(Color color)
{
    m_widget->back = toQColor(color);
    m_widget->update();
}

namespace {
// The pixels a stroke may cover, as wide as the zoom makes it, with a pixel
// to spare on each side.
QRect pixelsOf(const Form::Stroke &stroke, Zoom zoom)
{
    const QPoint a(zoom.toPixels(stroke.x1), zoom.toPixels(stroke.y1));
    const QPoint b(zoom.toPixels(stroke.x2), zoom.toPixels(stroke.y2));
    const int spare = 1 + static_cast<int>(std::ceil(zoom.factor()));
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())))
        .adjusted(-1, -1, spare, spare);
}
} // namespace

void Form::drawLine(Twips x1, Twips y1, Twips x2, Twips y2, Color color)
{
    m_drawing.push_back({x1, y1, x2, y2, color});
    // Only where the line lies: the grid is drawn while pieces are laid out.
    m_widget->update(pixelsOf(m_drawing.back(), m_zoom));
}

namespace {
// The pixels a curve may cover, with as much to spare as a straight line.
QRect pixelsOf(const Form::Curve &curve, Zoom zoom)
{
    const int spare = 1 + static_cast<int>(std::ceil(zoom.factor()));
    return stepsPath(curve.start, curve.steps, {0, 0}, zoom.factor()).boundingRect().toAlignedRect().adjusted(-spare, -spare,
                                                                                                        spare, spare);
}
} // namespace

void Form::drawCurve(TwipsPoint start, const std::vector<OutlineStep> &steps, Color color)
{
    m_curves.push_back({start, steps, color});
    m_widget->forgetDrawn();
    m_widget->update(pixelsOf(m_curves.back(), m_zoom));
}

void Form::clearDrawing()
{
    QRegion drawn;
    for (const Stroke &stroke : m_drawing)
        drawn += pixelsOf(stroke, m_zoom);
    for (const Curve &curve : m_curves)
        drawn += pixelsOf(curve, m_zoom);
    m_drawing.clear();
    m_curves.clear();
    m_widget->forgetDrawn();
    m_widget->update(drawn);
}

void Form::setUnderlay(const Picture &picture, const TwipsRect &from, const TwipsRect &into, double opacity)
{
    const QRect before = hasUnderlay() ? m_zoom.toPixelsF(m_underlay.into).toAlignedRect() : QRect();
    m_underlay = {picture, from, into, std::clamp(opacity, 0.0, 1.0)};
    m_widget->forgetDrawn();
    m_widget->update(QRegion(before) + m_zoom.toPixelsF(into).toAlignedRect());
}

void Form::clearUnderlay()
{
    if (!hasUnderlay())
        return;
    const QRect before = m_zoom.toPixelsF(m_underlay.into).toAlignedRect();
    m_underlay = {};
    m_widget->forgetDrawn();
    m_widget->update(before);
}

bool Form::focusFromKeyboard() const
{
    return platform::focusFromKeyboard(m_widget);
}

void Form::setFrameStyle(Frame frame)
{
    m_frame = frame;
    switch (frame) {
    case Frame::FullScreen:
        m_widget->setWindowFlags(Qt::Window);
        break;
    case Frame::NoTitleBar:
        // A tool window keeps it off the task bar.
        m_widget->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
        break;
    }
}

void Form::setOwner(const Form &owner)
{
    // A dialog of the owner's: the window system keeps it above its owner
    // (transient for it) and off the task bar.
    const Qt::WindowFlags hints = m_widget->windowFlags() & ~Qt::WindowType_Mask;
    m_widget->setParent(owner.window(), Qt::Dialog | hints);
}

void Form::setAcceptsFiles(bool accepts)
{
    m_widget->setAcceptDrops(accepts);
}

void Form::setIcon(const Picture &icon)
{
    if (!icon.isNull())
        m_widget->setWindowIcon(QIcon(QPixmap::fromImage(icon.image())));
}

void Form::placeOnScreen()
{
    // Centred on its screen; a window as large as the screen starts at its
    // top left corner so its title bar stays reachable.
    const QScreen *screen = m_widget->screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    QRect frame(QPoint(0, 0), m_widget->size());
    frame.moveCenter(available.center());
    frame.moveLeft(std::max(frame.left(), available.left()));
    frame.moveTop(std::max(frame.top(), available.top()));
    m_widget->move(frame.topLeft());
}

} // namespace platform
