#include "ProgressFile.h"
#include "LevelText.h"
#include "ProgressLocation.h"
#include "platform/Runtime.h"
#include "platform/RuntimeError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace Module1 {

using platform::RuntimeError;

Integer level = 0;

namespace {
// A plain file of that name, not a folder and not hidden.
bool plainFileExists(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && info.isFile() && !info.isHidden();
}
} // namespace

void LoadLevel()
{
    try {
        const QString path = progress::progressFileToRead();
        if (!plainFileExists(path)) {
            level = 0;
            return;
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw RuntimeError(RuntimeError::PathFileAccessError, path);
        const QByteArray content = file.read(progress::MaxLevelFileRead);
        if (file.error() != QFileDevice::NoError)
            throw RuntimeError(RuntimeError::PathFileAccessError, path);
        level = progress::parseLevelText(content);
    } catch (const RuntimeError &) {
        platform::MsgBox(QStringLiteral("読込エラーです。"));
    }
}

void SaveLevel()
{
    try {
        const QString path = progress::progressFilePath();
        QDir().mkpath(QFileInfo(path).absolutePath());
        // Written beside the old file and put in its place in one step, so
        // a full disk or a crash never leaves it empty or half written.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            throw RuntimeError(RuntimeError::PathFileAccessError, path);
        const QByteArray text = progress::levelText(level);
        if (file.write(text) != text.size() || !file.flush())
            throw RuntimeError(RuntimeError::PathFileAccessError, path);
#ifdef Q_OS_UNIX
        if (::fsync(file.handle()) != 0)
            throw RuntimeError(RuntimeError::PathFileAccessError, path);
#endif
        if (!file.commit())
            throw RuntimeError(RuntimeError::PathFileAccessError, path);
    } catch (const RuntimeError &) {
        platform::MsgBox(QStringLiteral("書込エラーです。"));
    }
}

} // namespace Module1
