#include "WidgetGuard.h"

#include <unordered_map>

namespace platform {

namespace {
// How deep each widget is in its own events; kept outside the widgets so
// that counting sends no events of its own.
std::unordered_map<const QWidget *, int> &depths()
{
    static std::unordered_map<const QWidget *, int> map;
    return map;
}
} // namespace

EventScope::EventScope(QWidget *widget)
    : m_widget(widget)
{
    ++depths()[m_widget];
}

EventScope::~EventScope()
{
    auto found = depths().find(m_widget);
    if (found != depths().end() && --found->second == 0)
        depths().erase(found);
}

void disposeWidget(QWidget *widget)
{
    widget->hide();
    widget->setParent(nullptr);
    if (depths().count(widget))
        widget->deleteLater();
    else
        delete widget;
}

} // namespace platform
