#pragma once
// Which way a camera held the photo, from its EXIF block: the turn that
// makes it upright. Read from the block's own bytes, which may say
// anything: every offset is checked against its end.
#include <QByteArray>
#include <QImageIOHandler>

namespace album {

// The EXIF orientation (1 to 8) in the block's TIFF structure (what
// follows "Exif\0\0"); 1 when it holds none or cannot be read.
int exifOrientation(const QByteArray &tiff);

// The turn, as Qt's readers name it, for an EXIF orientation.
QImageIOHandler::Transformations turnFor(int orientation);

} // namespace album
