#include "PictureFiles.h"
#include "Rules.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/RuntimeError.h"

QString pictureFilePath(int picture)
{
    if (picture < 1 || picture > rules::pictureCount)
        throw platform::RuntimeError(platform::RuntimeError::SubscriptOutOfRange,
                                     QStringLiteral("index %1").arg(picture));
    return platform::programFile(QStringLiteral("%1.jpg").arg(picture));
}
