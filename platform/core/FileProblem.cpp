/*
 * Sorts system error numbers and QFile errors into the few FileProblem kinds, and gives each kind
 * one translated sentence. A caller first maps an error to its kind, then asks for the text to
 * show.
 */
#include "FileProblem.h"

#include <QCoreApplication>

#include <cerrno>

namespace platform {

FileProblem fileProblemOf(int errorNumber)
{
    switch (errorNumber) {
    case 0:
        return FileProblem::None;
    case EACCES:
    case EPERM:
        return FileProblem::NoPermission;
    case ENOSPC:
#ifdef EDQUOT
    // EDQUOT exists only on some systems; where it does, a used-up quota reads as a full disk.
    case EDQUOT:
#endif
        return FileProblem::DiskFull;
    case EROFS:
        return FileProblem::ReadOnly;
    case ENOENT:
    case ENOTDIR:
        return FileProblem::Gone;
    default:
        return FileProblem::Other;
    }
}

FileProblem fileProblemOf(QFileDevice::FileError error)
{
    switch (error) {
    case QFileDevice::NoError:
        return FileProblem::None;
    case QFileDevice::PermissionsError:
        return FileProblem::NoPermission;
    // Only a permission error is told apart; every other QFile error falls to Other.
    default:
        return FileProblem::Other;
    }
}

QString fileProblemText(FileProblem problem)
{
    switch (problem) {
    case FileProblem::None:
        return {};
    case FileProblem::NoPermission:
        return QCoreApplication::translate("FileProblem", "読み書きする許可がありません。");
    case FileProblem::DiskFull:
        return QCoreApplication::translate("FileProblem", "ディスクがいっぱいです。");
    case FileProblem::ReadOnly:
        return QCoreApplication::translate("FileProblem", "書きこめない場所です（読み取り専用）。");
    case FileProblem::Gone:
        return QCoreApplication::translate("FileProblem", "ファイルかフォルダが見つかりません。");
    case FileProblem::Other:
        return QCoreApplication::translate("FileProblem", "ファイルを読み書きできませんでした。");
    }
    // Reached only for a value outside the enumeration, such as a cast integer; it reads as no
    // problem.
    return {};
}

} // namespace platform
