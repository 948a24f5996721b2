#include "Dialogs.h"
#include "Forms.h"
#include "InputGate.h"
#include "MessageBox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

namespace platform {

namespace {
std::function<QStringList(const QString &, const QString &)> fileChooser;
std::function<bool(const QString &)> confirmer;

// Where a family keeps its photos, as far as the desktop says.
QString photosFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QDir(pictures).exists() ? pictures : QDir::homePath();
}
} // namespace

QStringList chooseFiles(const QString &title, const QString &nameFilter)
{
    const InputGate::Hold open(inputGate(), InputGate::Holder::Box);
    if (fileChooser)
        return fileChooser(title, nameFilter);
    // Read-only: the family's folders are only looked at from here, never
    // renamed or emptied by a slip in the dialog.
    return QFileDialog::getOpenFileNames(Forms::frontWindow(), title, photosFolder(), nameFilter, nullptr,
                                         QFileDialog::ReadOnly);
}

bool confirm(const QString &text)
{
    if (confirmer) {
        const InputGate::Hold open(inputGate(), InputGate::Holder::Box);
        return confirmer(text);
    }
    MessageBox box(QMessageBox::Question, text);
    // The game's own words, so the answers speak its language even where
    // Qt has no translation of its own (the game's Japanese).
    QPushButton *yes = box.addButton(QCoreApplication::translate("Dialogs", "はい"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(QCoreApplication::translate("Dialogs", "いいえ"), QMessageBox::NoRole);
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

void testing::setFileChooser(std::function<QStringList(const QString &, const QString &)> chooser)
{
    fileChooser = std::move(chooser);
}

void testing::setConfirmer(std::function<bool(const QString &)> answer)
{
    confirmer = std::move(answer);
}

} // namespace platform
