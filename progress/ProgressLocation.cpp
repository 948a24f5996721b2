#include "ProgressLocation.h"
#include "platform/Runtime.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace progress {

namespace {
const QString FileEntry = QStringLiteral("\\re.ken");

bool programFolderWritable()
{
    const QFileInfo folder(platform::App::Path());
    return folder.isDir() && folder.isWritable();
}

QString perUserFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}
} // namespace

QString progressFilePath()
{
    if (programFolderWritable())
        return platform::App::pathOf(FileEntry);
    return QDir(perUserFolder()).filePath(QStringLiteral("re.ken"));
}

QString progressFileToRead()
{
    const QString path = progressFilePath();
    if (programFolderWritable() || QFileInfo::exists(path))
        return path;
    return platform::App::pathOf(FileEntry);
}

} // namespace progress
