/*
 * Gives the program's folder, or the folder a test set through testing::setProgramFolder, and
 * joins file names onto it with the native separator.
 */
#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace platform {

namespace {
QString folderOverride;
}

QString programFolder()
{
    if (!folderOverride.isEmpty())
        return folderOverride;
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
}

QString programFile(const QString &name)
{
    return programFolder() + QDir::separator() + name;
}

void testing::setProgramFolder(const QString &path)
{
    folderOverride = path;
}

} // namespace platform
