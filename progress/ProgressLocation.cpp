#include "ProgressLocation.h"
#include "platform/core/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace progress {

namespace {
const QString FileName = QStringLiteral("re.ken");

// Asks the file system itself by creating (and at once removing) a file:
// the permission bits say yes where a write would fail (Windows does not
// look at NTFS rights by default, so "Program Files" looks writable to a
// user who may not write there; a read-only mount; network shares).
bool programFolderWritable()
{
    const QString folder = platform::programFolder();
    if (!QFileInfo(folder).isDir())
        return false;
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".re.ken-XXXXXX")));
    return probe.open();
}

// Anything under the name, a link to nowhere included: the reader judges it.
bool somethingAt(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

QString perUserFile()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // No own data folder at all: never a file relative to the working folder.
    if (folder.isEmpty())
        return platform::programFile(FileName);
    return QDir(folder).filePath(FileName);
}
} // namespace

QString progressFilePath()
{
    if (programFolderWritable())
        return platform::programFile(FileName);
    return perUserFile();
}

QString progressFileToRead()
{
    if (programFolderWritable())
        return platform::programFile(FileName);
    const QString own = perUserFile();
    if (somethingAt(own))
        return own;
    return platform::programFile(FileName);
}

QString familyPicturesFolder()
{
    return QDir(QFileInfo(progressFilePath()).absolutePath()).filePath(QStringLiteral("family"));
}

} // namespace progress
