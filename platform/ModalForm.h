#pragma once
// A window that stands over the others while it is open, as a message box
// does: they take no clicks or keys until it is closed. For a grown-up's
// errand away from the game, opened from inside it.
#include "Form.h"

namespace platform {

class ModalForm : public Form {
public:
    explicit ModalForm(Zoom zoom = Zoom());
};

} // namespace platform
