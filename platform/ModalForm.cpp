#include "ModalForm.h"

#include <QWidget>

namespace platform {

ModalForm::ModalForm(Zoom zoom)
    : Form(zoom)
{
    // Set while it is hidden, before it is first shown: Qt takes a
    // window's modality when it shows.
    window()->setWindowModality(Qt::ApplicationModal);
}

} // namespace platform
