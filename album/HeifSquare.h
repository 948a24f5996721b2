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
#include <QString>

#include <memory>

namespace album {

struct HeifSquare {
    // RGB32 (ARGB32 with transparency), with the colour space of the
    // photo's ICC profile; null when refused.
    QImage image;
    Refusal refusal = Refusal::None; // UnsupportedType, Corrupt, TooLarge or TooSmall
};

// The HEIF reader, looked for in one folder only: never the current folder,
// the environment or a path from a photo. It is loaded with the first photo
// that needs it, so that the game's start does not carry it. Copies share
// what was loaded; any thread may decode.
class HeifReader {
public:
    // No folder: every HEIF photo is refused as one the game cannot read.
    explicit HeifReader(QString pluginsFolder = {});
    HeifSquare decode(const QByteArray &bytes) const;

private:
    struct Loaded;
    std::shared_ptr<Loaded> m_loaded;
};

} // namespace album
