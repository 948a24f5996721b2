#pragma once
// Every number of the family album: the sizes kept, the limits on what a
// parent may add, and how the copies are written.
#include <QtGlobal>

namespace album::rules {

// The board at 1x, in pixels: 5670 twips at 15 to a pixel. A photo whose
// shorter side is under this makes no puzzle.
constexpr int BoardSide = 5670 / 15; // 378
// The sharper copies beside it ("@2x", "@3x") are 2 and 3 times its size,
// exactly: the picture loader takes no others.
constexpr int Sharper2xSide = BoardSide * 2; // 756
constexpr int Sharper3xSide = BoardSide * 3; // 1134
constexpr int LargestCopySide = Sharper3xSide;
// What the picture choice shows.
constexpr int ThumbnailSide = 256;

constexpr int MaxPictures = 60;

// Refused before a byte is read.
constexpr qint64 MaxFileBytes = 50LL * 1024 * 1024;
// Refused from the size the file declares, before decoding.
constexpr qint64 MaxDeclaredPixels = 100LL * 1000 * 1000;
// PNG, WebP, GIF and BMP are decoded whole (they cannot be reduced while
// read), so they are held to less: 16 million pixels take 64 MB decoded.
constexpr qint64 MaxWholeDecodedPixels = 16LL * 1000 * 1000;
// What libjpeg may keep for itself: a progressive JPEG holds every
// coefficient of the picture at once (about 3 bytes a pixel in the usual
// 4:2:0), so this admits progressive photos of some 50 million pixels.
constexpr long MaxJpegDecoderBytes = 160L * 1024 * 1024;
// A progressive JPEG may split itself into any number of scans, each a
// pass over the picture; cameras and editors write about ten.
constexpr int MaxJpegScans = 200;

constexpr int JpegQuality = 90;

} // namespace album::rules
