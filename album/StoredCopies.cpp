#include "StoredCopies.h"
#include "AlbumRules.h"

#include <QColorSpace>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>

namespace album {

namespace {

int sideOf(StoredCopy copy)
{
    switch (copy) {
    case StoredCopy::Board:
        return rules::BoardSide;
    case StoredCopy::Sharper2:
        return rules::Sharper2xSide;
    case StoredCopy::Sharper3:
        return rules::Sharper3xSide;
    case StoredCopy::Thumbnail:
        return rules::ThumbnailSide;
    }
    return 0;
}

QImage scaledTo(const QImage &image, int side)
{
    if (image.width() == side && image.height() == side)
        return image;
    return image.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

bool writeJpeg(const QString &path, const QImage &image)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, "jpeg");
    writer.setQuality(rules::JpegQuality);
    writer.setOptimizedWrite(true);
    if (!writer.write(image)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace

QString storedFileName(const QString &id, StoredCopy copy)
{
    switch (copy) {
    case StoredCopy::Board:
        return id + QStringLiteral(".jpg");
    case StoredCopy::Sharper2:
        return id + QStringLiteral("@2x.jpg");
    case StoredCopy::Sharper3:
        return id + QStringLiteral("@3x.jpg");
    case StoredCopy::Thumbnail:
        return id + QStringLiteral("-thumb.jpg");
    }
    return {};
}

QImage pixelsOnly(const QImage &picture)
{
    QImage source = picture;
    const QColorSpace colorSpace = source.colorSpace();
    if (colorSpace.isValid() && colorSpace != QColorSpace(QColorSpace::SRgb)) {
        // Qt converts colour spaces of 32-bit RGB pictures.
        source = source.convertToFormat(source.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        source.convertToColorSpace(QColorSpace::SRgb);
    }
    QImage fresh(source.size(), QImage::Format_RGB32);
    if (fresh.isNull())
        return fresh;
    fresh.fill(Qt::white);
    QPainter painter(&fresh);
    painter.drawImage(0, 0, source);
    painter.end();
    return fresh;
}

bool writeStoredCopies(const QString &folder, const QString &id, const QImage &uprightSquare)
{
    // Each from the one before, the largest from the square itself; the
    // pixels are taken out once it is down to that size.
    const QImage sharper3 = pixelsOnly(scaledTo(uprightSquare, sideOf(StoredCopy::Sharper3)));
    const QImage sharper2 = scaledTo(sharper3, sideOf(StoredCopy::Sharper2));
    const QImage board = scaledTo(sharper2, sideOf(StoredCopy::Board));
    const QImage thumbnail = scaledTo(sharper2, sideOf(StoredCopy::Thumbnail));
    if (sharper3.isNull() || sharper2.isNull() || board.isNull() || thumbnail.isNull())
        return false;

    const QDir dir(folder);
    for (const StoredCopy copy : WritingOrder) {
        const QImage &image = copy == StoredCopy::Board      ? board
                              : copy == StoredCopy::Sharper2 ? sharper2
                              : copy == StoredCopy::Sharper3 ? sharper3
                                                             : thumbnail;
        if (!writeJpeg(dir.filePath(storedFileName(id, copy)), image)) {
            for (const StoredCopy written : WritingOrder)
                QFile::remove(dir.filePath(storedFileName(id, written)));
            return false;
        }
    }
    return true;
}

} // namespace album
