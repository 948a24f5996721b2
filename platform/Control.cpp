#include "Control.h"
#include "FocusRing.h"
#include "OwnedWidget.h"
#include "Zoom.h"
#include "WidgetGuard.h"

#include <QWidget>

#include <vector>

namespace platform {

namespace {
const char *const LightweightProperty = "tanapikoLightweight";

bool isLightweight(const QObject *object)
{
    return object->property(LightweightProperty).toBool();
}
} // namespace

Control::Control(const Container &parent, QWidget *widget, bool lightweight)
    : m_widget(widget)
    , m_lightweight(lightweight)
    , m_zoom(parent.zoom())
{
    widget->setProperty(LightweightProperty, lightweight);
    watchFocus();
    if (lightweight)
        stackBehindWindows();
    // Qt leaves a child made after its window was shown hidden; a control
    // is visible until told otherwise.
    if (widget->parentWidget() && widget->parentWidget()->isVisible())
        widget->show();
}

Control::~Control()
{
    if (!m_widget)
        return;
    // Its events may go on after this (see disposeWidget): they find no control.
    if (m_link)
        m_link->m_owner = nullptr;
    disposeWidget(m_widget);
}

void Control::linkWidget(OwnerLink &widget)
{
    m_link = &widget;
    m_link->m_owner = this;
}

QWidget *Control::widget() const
{
    return m_widget;
}

void Control::setLeft(Twips left)
{
    m_left = left;
    applyGeometry();
}

void Control::setTop(Twips top)
{
    m_top = top;
    applyGeometry();
}

void Control::setWidth(Twips width)
{
    m_width = width;
    applyGeometry();
    sizeChanged();
}

void Control::setHeight(Twips height)
{
    m_height = height;
    applyGeometry();
    sizeChanged();
}

void Control::move(Twips left, Twips top)
{
    m_left = left;
    m_top = top;
    applyGeometry();
}

void Control::setGeometry(Twips left, Twips top, Twips width, Twips height)
{
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    applyGeometry();
    sizeChanged();
}

void Control::setSizeFromPixels(int width, int height)
{
    m_width = static_cast<Twips>(m_zoom.toTwips(width));
    m_height = static_cast<Twips>(m_zoom.toTwips(height));
    applyGeometry();
}

void Control::applyGeometry()
{
    if (!m_widget)
        return;
    // Round the edges, not the size, so that pieces laid edge to edge in
    // twips also meet edge to edge in pixels.
    const int x = m_zoom.toPixels(m_left);
    const int y = m_zoom.toPixels(m_top);
    const int right = m_zoom.toPixels(static_cast<double>(m_left) + m_width);
    const int bottom = m_zoom.toPixels(static_cast<double>(m_top) + m_height);
    m_widget->setGeometry(x, y, std::max(0, right - x), std::max(0, bottom - y));
}

void Control::setVisible(bool visible)
{
    m_visible = visible;
    if (m_widget)
        m_widget->setVisible(visible);
}

void Control::setEnabled(bool enabled)
{
    m_enabled = enabled;
    if (m_widget)
        m_widget->setEnabled(enabled);
}

void Control::bringToFront()
{
    if (!m_widget)
        return;
    m_widget->raise();
    // Labels and images stay on the window's surface, behind the windows.
    if (m_lightweight)
        stackBehindWindows();
}

void Control::sendToBack()
{
    if (!m_widget)
        return;
    if (m_lightweight)
        m_widget->lower();
    else
        stackBehindWindows();
}

void Control::stackBehindWindows()
{
    QWidget *parent = m_widget->parentWidget();
    if (!parent)
        return;
    // Children are listed from the back to the front: find the backmost
    // window-like sibling and go just behind it.
    for (QObject *child : parent->children()) {
        auto *sibling = qobject_cast<QWidget *>(child);
        if (!sibling || sibling == m_widget || sibling->isWindow() || isLightweight(sibling))
            continue;
        m_widget->stackUnder(sibling);
        return;
    }
    if (!m_lightweight)
        m_widget->lower();
}

void Control::setToolTip(const QString &text)
{
    if (m_widget)
        m_widget->setToolTip(text);
}

void Control::setAccessibleName(const QString &name)
{
    if (m_widget)
        m_widget->setAccessibleName(name);
}

void Control::copySettingsFrom(const Control &other)
{
    m_left = other.m_left;
    m_top = other.m_top;
    m_width = other.m_width;
    m_height = other.m_height;
    m_enabled = other.m_enabled;
    applyGeometry();
    setEnabled(m_enabled);
    if (m_widget && other.m_widget) {
        m_widget->setToolTip(other.m_widget->toolTip());
        m_widget->setAccessibleName(other.m_widget->accessibleName());
    }
}

QString Control::accessibleName() const
{
    return m_widget ? m_widget->accessibleName() : QString();
}

void Control::setTakesFocus(bool takesFocus)
{
    if (m_widget)
        m_widget->setFocusPolicy(takesFocus ? Qt::TabFocus : Qt::NoFocus);
}

bool Control::takesFocus() const
{
    return m_widget && (m_widget->focusPolicy() & Qt::TabFocus);
}

void Control::setFocus()
{
    if (m_widget)
        m_widget->setFocus(Qt::OtherFocusReason);
}

bool Control::hasFocus() const
{
    return m_widget && m_widget->hasFocus();
}

void setTabOrder(std::initializer_list<const Control *> controls)
{
    setTabOrder(std::vector<const Control *>(controls));
}

void setTabOrder(const std::vector<const Control *> &controls)
{
    // Qt leaves a control that takes no focus now out of the order: give
    // each the focus for the moment it is put in its place.
    std::vector<std::pair<QWidget *, Qt::FocusPolicy>> policies;
    for (const Control *control : controls)
        if (QWidget *widget = control->widget()) {
            policies.emplace_back(widget, widget->focusPolicy());
            if (widget->focusPolicy() == Qt::NoFocus)
                widget->setFocusPolicy(Qt::TabFocus);
        }
    for (std::size_t i = 1; i < policies.size(); ++i)
        QWidget::setTabOrder(policies[i - 1].first, policies[i].first);
    for (const auto &[widget, policy] : policies)
        widget->setFocusPolicy(policy);
}

} // namespace platform
