#pragma once
// A phone's HEIC, HEIF or AVIF photo read through libheif: the primary
// picture turned upright by its own transform (rotation and mirroring in
// the file, which libheif applies), its largest centred square taken. The
// codec (HEVC, AV1) may be missing on the machine: then it is refused as a
// picture the game cannot read. So it is when the HEIF reader, the library
// (heif/) loaded with the first such photo, is missing beside the program.
#include "Refusal.h"

#include <QByteArray>
#include <QImage>

namespace album {

struct HeifSquare {
    // RGB32 (ARGB32 with transparency), with the colour space of the
    // photo's ICC profile; null when refused.
    QImage image;
    Refusal refusal = Refusal::None; // UnsupportedType, Corrupt, TooLarge or TooSmall
};

HeifSquare decodeHeifSquare(const QByteArray &bytes);

} // namespace album
