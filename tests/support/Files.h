#pragma once
// A whole file read or written at once, for tests that lay files out by hand.
#include <QByteArray>
#include <QFile>
#include <QString>

// The file's content; empty when it cannot be read.
inline QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// True when the file could be made (or emptied) and all of `content` went
// into it.
inline bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}
