#include "MessageBox.h"
#include "Forms.h"
#include "Runtime.h"
#include "RuntimeInternal.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QShowEvent>

namespace platform {

const Font MessageBox::designFont{QStringLiteral("ＭＳ Ｐゴシック"), 12, false};

namespace {
// Room left on the screen for the window manager's frame and title bar.
constexpr int FrameAllowance = 48;
const QString Ellipsis = QStringLiteral("…");
} // namespace

QRect usableScreenArea(const QWidget *widget)
{
    const QScreen *screen = widget && widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    if (screenPretended())
        area &= QRect(area.topLeft(), QSize(screenPixelWidth(), screenPixelHeight()));
    return area;
}

MessageBox::MessageBox(Icon icon, const QString &text)
    : QMessageBox(icon, QStringLiteral("tanapiko"), text, QMessageBox::NoButton, Forms::frontWindow())
    , m_hold(inputGate(), InputGate::Holder::Box)
    , m_fullText(text)
{
    setWindowModality(Qt::ApplicationModal);
    setFont(toQFont(designFont, Forms::frontZoom()));
}

void MessageBox::showEvent(QShowEvent *event)
{
    // Each part in the game's type, even where the desktop names a type of
    // its own for message boxes, before the box is sized to its text.
    for (QWidget *part : findChildren<QWidget *>())
        if (qobject_cast<QLabel *>(part) || qobject_cast<QAbstractButton *>(part))
            part->setFont(font());
    QMessageBox::showEvent(event); // sizes the box to its text
    fitScreen();
}

// Shown, the box has the size its text asks for; while it is larger than
// the screen, lines past what fits are left out and long lines shortened in
// their middle, and the box measured again.
void MessageBox::fitScreen()
{
    const QRect area = usableScreenArea(this);
    const QSize room(area.width() - FrameAllowance, area.height() - FrameAllowance);
    const QStringList lines = m_fullText.split(QLatin1Char('\n'));
    qsizetype kept = lines.size();
    int lineWidth = room.width();
    const QFontMetrics metrics(font());
    for (int attempt = 0; attempt < 40 && (width() > room.width() || height() > room.height()); ++attempt) {
        if (height() > room.height() && kept > 1)
            kept = std::max<qsizetype>(1, kept * 3 / 4);
        if (width() > room.width())
            lineWidth = lineWidth * 4 / 5;
        QStringList shown;
        for (qsizetype i = 0; i < kept; ++i)
            shown << metrics.elidedText(lines[i], Qt::ElideMiddle, lineWidth);
        if (kept < lines.size())
            shown << Ellipsis;
        setText(shown.join(QLatin1Char('\n')));
        adjustSize();
    }
    // Wholly on the screen, over the window it belongs to where it can.
    QRect at = frameGeometry();
    at.moveRight(std::min(at.right(), area.right()));
    at.moveBottom(std::min(at.bottom(), area.bottom()));
    at.moveLeft(std::max(at.left(), area.left()));
    at.moveTop(std::max(at.top(), area.top()));
    move(at.topLeft());
}

} // namespace platform
