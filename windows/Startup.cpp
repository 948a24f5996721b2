/*
 * Main fills the 1-based table of picture file names, then shows the splash form.
 */
#include "Startup.h"
#include "Splash.h"
#include "platform/Forms.h"

namespace Module1 {

platform::Table<QString, 1, 7> pictureFile;

void Main()
{
    // Index n gets "n.jpg", from 1 to 7, within the table's bounds.
    pictureFile(1) = QStringLiteral("\\1.jpg");
    pictureFile(2) = QStringLiteral("\\2.jpg");
    pictureFile(3) = QStringLiteral("\\3.jpg");
    pictureFile(4) = QStringLiteral("\\4.jpg");
    pictureFile(5) = QStringLiteral("\\5.jpg");
    pictureFile(6) = QStringLiteral("\\6.jpg");
    pictureFile(7) = QStringLiteral("\\7.jpg");

    platform::Forms::instance<frmSplash>().Show();
}

} // namespace Module1
