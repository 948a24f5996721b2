#include "ProgressFile.h"
#include "LevelText.h"
#include "ProgressLocation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace progress {

namespace {
// A plain file of that name, not a folder and not hidden.
bool plainFileExists(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && info.isFile() && !info.isHidden();
}
} // namespace

LevelRead readLevel()
{
    const QString path = progressFileToRead();
    if (!plainFileExists(path))
        return {LevelRead::Outcome::NoFile, 0};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {LevelRead::Outcome::Unreadable, 0};
    const QByteArray content = file.read(MaxLevelFileRead);
    if (file.error() != QFileDevice::NoError)
        return {LevelRead::Outcome::Unreadable, 0};
    const std::optional<platform::Integer> level = parseLevelText(content);
    if (!level)
        return {LevelRead::Outcome::Unreadable, 0};
    return {LevelRead::Outcome::Read, *level};
}

LevelWrite writeLevel(platform::Integer level)
{
    const QString path = progressFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Written beside the old file and put in its place in one step, so a
    // full disk or a crash never leaves it empty or half written.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {false};
    const QByteArray text = levelText(level);
    if (file.write(text) != text.size() || !file.flush())
        return {false};
#ifdef Q_OS_UNIX
    if (::fsync(file.handle()) != 0)
        return {false};
#endif
    return {file.commit()};
}

} // namespace progress
