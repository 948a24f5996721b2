#pragma once
// The files a stored picture is kept as, beside each other in the album's
// folder: "<id>.jpg" for the board at 1x, "<id>@2x.jpg" and "<id>@3x.jpg"
// for the picture loader's sharper copies, "<id>-thumb.jpg" for the
// picture choice. Only pixels are written: no EXIF, no GPS position, no
// camera, no comment, no colour profile.
#include "platform/core/FileProblem.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <array>
#include <optional>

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

// In WritingOrder, each copy's JPEG file.
using EncodedCopies = std::array<QByteArray, 4>;

// Makes every copy from the upright square (at least the largest copy's
// side where the photo had it), as the JPEG files to be written. Nothing
// when one cannot be made.
std::optional<EncodedCopies> encodeStoredCopies(const QImage &uprightSquare);

// Writes each through a temporary file and a rename. Why not, when any
// could not be written; then none of them is left.
platform::FileProblem writeStoredCopies(const QString &folder, const QString &id, const EncodedCopies &copies);

} // namespace album
