#pragma once
// Inside the layer only: the Qt widget behind a control, with its way back
// to the control. The widget may outlive its control by an event (a control
// unloaded from its own handler), so the way back is cut as the control
// goes (Control.cpp) and every use of it asks first.
#include "Runtime.h"
#include "WidgetGuard.h"
#include "Zoom.h"

#include <functional>

namespace platform {

class Control;

// The part of the way back that Control sets and cuts, whatever its kind.
class OwnerLink {
protected:
    Control *m_owner = nullptr;

private:
    friend class Control;
};

template <class QtBase, class Owner>
class OwnedWidget : public GuardedWidget<QtBase>, public OwnerLink {
public:
    using GuardedWidget<QtBase>::GuardedWidget;

    // Null until the control is whole, and again once it is gone.
    Owner *owner() const { return static_cast<Owner *>(m_owner); }

    // The control's window's zoom; the design's own while no control owns
    // the widget (nothing of it is shown then).
    Zoom zoom() const { return owner() ? owner()->zoom() : Zoom(); }

    // One of the control's handlers, when the control is still there and
    // the handler is set.
    void runOwnerHandler(std::function<void()> Owner::*handler) const
    {
        if (Owner *control = owner(); control && control->*handler)
            runHandler(control->*handler);
    }
};

} // namespace platform
