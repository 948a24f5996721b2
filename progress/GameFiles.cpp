#include "GameFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <utility>

namespace progress {

namespace {
const QString FileName = QStringLiteral("re.ken");

// Anything under the name, a link to nowhere included: the reader judges it.
bool somethingAt(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

QString besideFileWritten(const GameFiles &files, const QString &name)
{
    return QDir(QFileInfo(files.progressFile()).absolutePath()).filePath(name);
}
} // namespace

GameFiles::GameFiles(QString programFolder) : m_programFolder(std::move(programFolder)) {}

GameFiles GameFiles::ofThisProgram()
{
    return GameFiles(QDir::toNativeSeparators(QCoreApplication::applicationDirPath()));
}

QString GameFiles::besideProgram(const QString &name) const
{
    return m_programFolder + QDir::separator() + name;
}

QString GameFiles::pluginsFolder() const
{
    return m_programFolder.isEmpty() ? QString() : besideProgram(QStringLiteral("plugins"));
}

// Asks the file system itself by creating (and at once removing) a file:
// the permission bits say yes where a write would fail (Windows does not
// look at NTFS rights by default, so "Program Files" looks writable to a
// user who may not write there; a read-only mount; network shares).
bool GameFiles::programFolderWritable() const
{
    if (!QFileInfo(m_programFolder).isDir())
        return false;
    QTemporaryFile probe(QDir(m_programFolder).filePath(QStringLiteral(".re.ken-XXXXXX")));
    return probe.open();
}

QString GameFiles::perUserFile() const
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // No own data folder at all: never a file relative to the working folder.
    if (folder.isEmpty())
        return besideProgram(FileName);
    return QDir(folder).filePath(FileName);
}

QString GameFiles::progressFile() const
{
    if (programFolderWritable())
        return besideProgram(FileName);
    return perUserFile();
}

QString GameFiles::progressFileToRead() const
{
    if (programFolderWritable())
        return besideProgram(FileName);
    const QString own = perUserFile();
    if (somethingAt(own))
        return own;
    return besideProgram(FileName);
}

QString GameFiles::familyPicturesFolder() const
{
    return besideFileWritten(*this, QStringLiteral("family"));
}

QString GameFiles::halfDoneFolder() const
{
    return besideFileWritten(*this, QStringLiteral("half-done"));
}

} // namespace progress
