#pragma once
// The program's own folder, where its pictures lie.
#include <QString>

namespace platform {

// The program's folder, without a trailing separator.
QString programFolder();
// A file in the program's folder.
QString programFile(const QString &name);

namespace testing {
void setProgramFolder(const QString &path); // empty: the real folder
} // namespace testing

} // namespace platform
