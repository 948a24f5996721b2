#include "ProgressFile.h"
#include "LevelText.h"
#include "ProgressLocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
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

LevelRead readFrom(const QString &path, LevelRange range)
{
    LevelRead read;
    read.path = path;
    if (!plainFileExists(path))
        return read;
    read.outcome = LevelRead::Outcome::Unreadable;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        read.reason = file.errorString();
        return read;
    }
    const QByteArray content = file.read(MaxLevelFileRead);
    if (file.error() != QFileDevice::NoError) {
        read.reason = file.errorString();
        return read;
    }
    const std::optional<platform::Integer> level = parseLevelText(content);
    if (!level) {
        read.reason = QCoreApplication::translate("progress", "数が書かれていません。");
        return read;
    }
    // A level no game writes would offer no picture at all.
    if (*level < range.lowest || *level > range.highest) {
        read.reason = outOfRangeReason(*level, range);
        return read;
    }
    read.outcome = LevelRead::Outcome::Read;
    read.level = *level;
    return read;
}
} // namespace

LevelRead readLevel(LevelRange range)
{
    return readFrom(progressFileToRead(), range);
}

QString outOfRangeReason(platform::Integer level, LevelRange range)
{
    return QCoreApplication::translate("progress", "レベル %1 は %2 から %3 までの数ではありません。").arg(level).arg(range.lowest).arg(range.highest);
}

LevelWrite writeLevel(platform::Integer level, LevelRange range)
{
    LevelWrite write;
    write.path = progressFilePath();
    const LevelRead before = readFrom(write.path, range);
    if (before.outcome == LevelRead::Outcome::Read && before.level > level) {
        write.written = true;
        write.kept = before.level;
        return write;
    }

    QDir().mkpath(QFileInfo(write.path).absolutePath());
    // Written beside the old file and put in its place in one step, so a
    // full disk or a crash never leaves it empty or half written.
    QSaveFile file(write.path);
    const QByteArray text = levelText(level);
    bool done = file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.flush();
#ifdef Q_OS_UNIX
    if (done && ::fsync(file.handle()) != 0) {
        write.reason = QString::fromLocal8Bit(std::strerror(errno));
        file.cancelWriting();
        return write;
    }
#endif
    done = done && file.commit();
    if (!done) {
        write.reason = file.errorString();
        file.cancelWriting();
        return write;
    }
    write.written = true;
    write.kept = level;
    return write;
}

} // namespace progress
