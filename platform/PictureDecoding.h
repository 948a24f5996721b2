#pragma once
// Inside the layer only: reading picture files without trusting them. A
// JPEG is decoded in part or scaled down as it is read, so the size a file
// declares never decides how much memory the game takes; other formats
// are decoded whole, and so are held to a smaller size.
#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <optional>

namespace platform::decoding {

struct Header {
    QByteArray format; // "jpeg", "gif", "png", ...
    QSize size;        // as the file declares it; may be invalid for icons
    bool readsInPart = false; // decoded a region or a reduction at a time
};

// What the data is, from its first bytes; nothing when no reader knows it.
std::optional<Header> readHeader(const QByteArray &data);

// The whole picture, reduced as it is read to no less than `atLeast` (an
// empty size: no reduction). Null when the data is corrupt or cut short.
QImage decodeWhole(const QByteArray &data, const Header &header, QSize atLeast = {});

// The top left `size` pixels of the picture at its own scale. Null when
// that part of the data is corrupt or cut short.
QImage decodeTopLeft(const QByteArray &data, const Header &header, QSize size);

} // namespace platform::decoding
