#pragma once
// From a photo's bytes to the part the board shows: the largest centred
// square of the upright picture, or why there is none. Every size is
// checked from the header before anything is decoded, and nothing is
// decoded larger than the stored copies need where the format allows it.
#include "HeifSquare.h"
#include "Refusal.h"

#include <QByteArray>
#include <QImage>

namespace album {

struct UprightSquare {
    // The square turned upright by the photo's EXIF orientation, reduced
    // while read to no less than `atLeast` pixels a side where the photo
    // has them. May carry the photo's colour space.
    QImage image;
    Refusal refusal = Refusal::None; // NotAPicture, UnsupportedType, Corrupt, TooLarge or TooSmall
};

// A HEIF photo goes to `heif`.
UprightSquare readUprightSquare(const QByteArray &bytes, int atLeast, const HeifReader &heif);

} // namespace album
