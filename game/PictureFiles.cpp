/*
 * Maps picture numbers 1 to the rules' picture count to "<n>.jpg" beside the program; any other
 * number throws a subscript error.
 */
#include "PictureFiles.h"
#include "Rules.h"
#include "platform/core/RuntimeError.h"

QString pictureFilePath(const progress::GameFiles &files, int picture)
{
    if (picture < 1 || picture > rules::pictureCount)
        throw platform::RuntimeError(platform::RuntimeError::SubscriptOutOfRange,
                                     QStringLiteral("index %1").arg(picture));
    return files.besideProgram(QStringLiteral("%1.jpg").arg(picture));
}
