#pragma once
// File names as the bytes they are. A name need not be UTF-8 (a photo
// copied from an old camera card or another system), and Qt turns bytes
// it cannot decode into U+FFFD, after which the file cannot be opened.
// Here each such byte is kept in the string as a lone surrogate
// (U+DC80 to U+DCFF), so the string gives back the very bytes.
#include <QByteArray>
#include <QString>

namespace platform {

// The name's bytes as a string: UTF-8 where they are, each other byte kept.
QString fileNameFromBytes(const QByteArray &bytes);
// The bytes again, to open the file by.
QByteArray fileNameBytes(const QString &name);
// The name to show a person: each byte that is no UTF-8 as U+FFFD, as file
// managers show it.
QString readableFileName(const QString &name);

} // namespace platform
