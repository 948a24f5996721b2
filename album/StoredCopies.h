#pragma once
// The files a stored picture is kept as, beside each other in the album's
// folder: "<id>.jpg" for the board at 1x, "<id>@2x.jpg" and "<id>@3x.jpg"
// for the picture loader's sharper copies, "<id>-thumb.jpg" for the
// picture choice. Only pixels are written: no EXIF, no GPS position, no
// camera, no comment, no colour profile.
#include <QImage>
#include <QString>

#include <array>

namespace album {

enum class StoredCopy { Board, Sharper2, Sharper3, Thumbnail };

// In the order they are written. The sharper copies follow the board's
// file, so they are never older than it (the loader ignores older ones);
// the thumbnail comes last, for a picture is listed only once its
// thumbnail exists: a crash part-way leaves nothing listed.
constexpr std::array<StoredCopy, 4> WritingOrder = {StoredCopy::Board, StoredCopy::Sharper2, StoredCopy::Sharper3,
                                                    StoredCopy::Thumbnail};

QString storedFileName(const QString &id, StoredCopy copy);

// A picture, opaque, as fresh pixels in sRGB: whatever the photo carried
// (text, colour profile) stays behind; transparency lies on white.
QImage pixelsOnly(const QImage &picture);

// Makes every copy from the upright square (at least the largest copy's
// side where the photo had it) and writes each through a temporary file
// and a rename. False when any could not be written; then none of them is
// left.
bool writeStoredCopies(const QString &folder, const QString &id, const QImage &uprightSquare);

} // namespace album
