#pragma once
// Files replaced in one step: the new content is written beside the file
// under a temporary name, put on the disk, and renamed over it, so a crash
// or a full disk leaves either the old content or the new, never a part.
// Never through a symbolic link, never over anything but a regular file.
#include <QByteArray>
#include <QString>

namespace progress {

struct FileReplacement {
    bool done = false;
    QString reason; // why not
};

FileReplacement replaceFileContent(const QString &path, const QByteArray &content);

// What stands under a name, not following a link.
enum class Standing { Missing, RegularFile, Link, Other };
Standing standingAt(const QString &path);

} // namespace progress
