#pragma once
// Files replaced in one step: the new content is written beside the file
// under a temporary name, put on the disk, and renamed over it, so a crash
// or a full disk leaves either the old content or the new, never a part.
// Never through a symbolic link, never over anything but a regular file.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <functional>

namespace progress {

struct FileReplacement {
    bool done = false;
    QString reason; // why not
};

FileReplacement replaceFileContent(const QString &path, const QByteArray &content);

#ifdef Q_OS_UNIX
// The step itself, for a caller that has checked what stands at `path`:
// `fill` writes the content into the temporary file (false, with errno,
// when it fails); `mode` gives the new file's permission bits, -1 a new
// file's usual ones. 0 once replaced, else the errno of what failed.
int replaceInOneStep(const QString &path, int mode, const std::function<bool(int fd)> &fill);
// Writes all of it, going on after an interruption; false with errno.
bool writeAll(int fd, const char *data, qsizetype size);
#endif

// What stands under a name, not following a link.
enum class Standing { Missing, RegularFile, Link, Other };
Standing standingAt(const QString &path);

} // namespace progress
