/*
 * Finds the EXIF orientation by walking the TIFF bytes directly. The header's byte-order mark
 * decides how every 16- and 32-bit field is read. The offset at byte 4 leads to the first IFD,
 * whose 12-byte entries are scanned for the orientation tag. Any check that fails gives 1, the
 * upright value, and turnFor then maps the number to Qt's transformation.
 */
#include "ExifOrientation.h"

#include <QtEndian>

namespace album {

namespace {

constexpr quint16 OrientationTag = 0x0112;
constexpr quint16 ShortType = 3;

// Holds a reference to the array, not a copy, so the array must outlive it; callers check fits()
// before each u16 or u32 read.
class TiffBytes {
public:
    explicit TiffBytes(const QByteArray &bytes) : m_bytes(bytes), m_bigEndian(bytes.startsWith("MM")) {}

    bool fits(qint64 at, qint64 length) const { return at >= 0 && length >= 0 && at + length <= m_bytes.size(); }
    quint16 u16(qint64 at) const
    {
        const auto *p = reinterpret_cast<const uchar *>(m_bytes.constData() + at);
        return m_bigEndian ? qFromBigEndian<quint16>(p) : qFromLittleEndian<quint16>(p);
    }
    quint32 u32(qint64 at) const
    {
        const auto *p = reinterpret_cast<const uchar *>(m_bytes.constData() + at);
        return m_bigEndian ? qFromBigEndian<quint32>(p) : qFromLittleEndian<quint32>(p);
    }

private:
    const QByteArray &m_bytes;
    bool m_bigEndian;
};

} // namespace

int exifOrientation(const QByteArray &tiff)
{
    if (!tiff.startsWith(QByteArray("II*\0", 4)) && !tiff.startsWith(QByteArray("MM\0*", 4)))
        return 1;
    const TiffBytes bytes(tiff);
    if (!bytes.fits(4, 4))
        return 1;
    // The orientation is an entry of the first IFD: its count, then 12
    // bytes an entry.
    const qint64 ifd = bytes.u32(4);
    if (!bytes.fits(ifd, 2))
        return 1;
    const int entries = bytes.u16(ifd);
    for (int i = 0; i < entries; ++i) {
        // With the IFD at offset 8, entry 0 starts at 10 and its inline value at 18.
        const qint64 entry = ifd + 2 + qint64(i) * 12;
        if (!bytes.fits(entry, 12))
            return 1;
        if (bytes.u16(entry) != OrientationTag)
            continue;
        // A SHORT with a count of 1 sits in the first two bytes of the four-byte value field,
        // which is read at entry + 8.
        if (bytes.u16(entry + 2) != ShortType || bytes.u32(entry + 4) != 1)
            return 1;
        const int orientation = bytes.u16(entry + 8);
        return orientation >= 1 && orientation <= 8 ? orientation : 1;
    }
    return 1;
}

QImageIOHandler::Transformations turnFor(int orientation)
{
    switch (orientation) {
    case 2: // mirrored left to right
        return QImageIOHandler::TransformationMirror;
    case 3: // half round
        return QImageIOHandler::TransformationRotate180;
    case 4: // upside down, mirrored
        return QImageIOHandler::TransformationFlip;
    case 5: // rows and columns swapped
        return QImageIOHandler::TransformationFlipAndRotate90;
    case 6: // a quarter clockwise
        return QImageIOHandler::TransformationRotate90;
    case 7: // swapped across the other diagonal
        return QImageIOHandler::TransformationMirrorAndRotate90;
    case 8: // a quarter counter-clockwise
        return QImageIOHandler::TransformationRotate270;
    default:
        return QImageIOHandler::TransformationNone;
    }
}

} // namespace album
