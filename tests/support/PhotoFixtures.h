#pragma once
// Photos as families have them, made on the spot: a camera's JPEG with
// its EXIF block (orientation, GPS position, camera) spliced in by hand,
// pictures turned by their orientation, and files that only claim to be
// pictures, or claim sizes their data does not hold.
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <QList>
#include <QPainter>
#include <QString>
#include <QTransform>
#include <QtEndian>

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

#include "JpegFrameHeader.h" // JPEGs that claim sizes their data does not hold

#include <algorithm>
#include <array>
#include <vector>

namespace photos {

// The colours of a test photo. What the board must show is the upright
// photo's centred square: a band along its top, another down its left
// side, the rest its body. What lies outside the square has a colour of
// its own, so a crop too wide or off centre shows.
struct Palette {
    QRgb outside, body, topBand, leftBand;
};
inline const Palette Colours{qRgb(0, 160, 0), qRgb(0, 0, 200), qRgb(220, 0, 0), qRgb(230, 230, 0)};
inline const Palette Greys{qRgb(110, 110, 110), qRgb(30, 30, 30), qRgb(250, 250, 250), qRgb(180, 180, 180)};
// Its body see-through: it is to lie on white.
inline const Palette SeeThrough{qRgb(0, 160, 0), qRgba(0, 0, 0, 0), qRgb(220, 0, 0), qRgb(230, 230, 0)};

// The photo as it should be seen, upright, `size` pixels.
inline QImage uprightDesign(QSize size, const Palette &palette = Colours)
{
    const bool seeThrough = qAlpha(palette.body) < 255;
    QImage image(size, seeThrough ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    image.fill(palette.outside);
    const int side = std::min(size.width(), size.height());
    const QRect square((size.width() - side) / 2, (size.height() - side) / 2, side, side);
    const int band = side / 10;
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(square, QColor::fromRgba(palette.body));
    painter.fillRect(QRect(square.left(), square.top(), side, band), QColor(palette.topBand));
    painter.fillRect(QRect(square.left(), square.top() + band, band, side - band), QColor(palette.leftBand));
    return image;
}

// The pixels a camera stores for an upright picture it will mark with EXIF
// orientation `orientation` (1 to 8): what a viewer undoes.
inline QImage storedForOrientation(const QImage &upright, int orientation)
{
    const QImage clockwise = upright.transformed(QTransform().rotate(90));
    const QImage counterClockwise = upright.transformed(QTransform().rotate(-90));
    switch (orientation) {
    case 2: // seen mirrored left to right
        return upright.mirrored(true, false);
    case 3: // seen turned half round
        return upright.transformed(QTransform().rotate(180));
    case 4: // seen upside down, mirrored
        return upright.mirrored(false, true);
    case 5: // rows and columns swapped
        return clockwise.mirrored(true, false);
    case 6: // seen turned a quarter clockwise
        return counterClockwise;
    case 7: // swapped across the other diagonal
        return counterClockwise.mirrored(true, false);
    case 8: // seen turned a quarter counter-clockwise
        return clockwise;
    default:
        return upright;
    }
}

inline QByteArray encoded(const QImage &image, const char *format, int quality = 92, bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    writer.setProgressiveScanWrite(progressive);
    return writer.write(image) ? bytes : QByteArray();
}

// What a camera writes into its EXIF block.
struct Exif {
    int orientation = 1;
    QByteArray make;  // empty: none
    QByteArray model; // empty: none
    bool gps = false; // a latitude and longitude
};

// The EXIF block's TIFF structure, big-endian ("MM"), built by hand: IFD0
// with the camera and the orientation, pointing to a GPS IFD.
inline QByteArray exifTiff(const Exif &exif)
{
    struct Entry {
        quint16 tag, type;
        quint32 count;
        QByteArray data; // up to 4 bytes inline, else stored after the IFDs
    };
    auto ascii = [](quint16 tag, const QByteArray &text) { return Entry{tag, 2, quint32(text.size() + 1), text + '\0'}; };
    auto rationals = [](quint16 tag, std::array<quint32, 6> values) {
        QByteArray data;
        for (quint32 v : values) {
            char be[4];
            qToBigEndian(v, be);
            data.append(be, 4);
        }
        return Entry{tag, 5, 3, data};
    };
    std::vector<Entry> ifd0, gps;
    if (!exif.make.isEmpty())
        ifd0.push_back(ascii(0x010F, exif.make));
    if (!exif.model.isEmpty())
        ifd0.push_back(ascii(0x0110, exif.model));
    ifd0.push_back(Entry{0x0112, 3, 1, QByteArray("\0", 1) + char(exif.orientation) + QByteArray(2, '\0')});
    if (exif.gps) {
        ifd0.push_back(Entry{0x8825, 4, 1, QByteArray(4, '\0')}); // offset filled in below
        gps.push_back(ascii(0x0001, "N"));
        gps.push_back(rationals(0x0002, {35, 1, 39, 1, 2940, 100}));
        gps.push_back(ascii(0x0003, "E"));
        gps.push_back(rationals(0x0004, {139, 1, 44, 1, 2880, 100}));
    }
    auto ifdSize = [](const std::vector<Entry> &ifd) { return ifd.empty() ? 0 : 2 + 12 * int(ifd.size()) + 4; };
    const int ifd0At = 8;
    const int gpsAt = ifd0At + ifdSize(ifd0);
    int dataAt = gpsAt + ifdSize(gps);

    QByteArray tiff("MM\0\x2A", 4);
    auto put32 = [](QByteArray &out, quint32 v) {
        char be[4];
        qToBigEndian(v, be);
        out.append(be, 4);
    };
    auto put16 = [](QByteArray &out, quint16 v) {
        char be[2];
        qToBigEndian(v, be);
        out.append(be, 2);
    };
    put32(tiff, ifd0At);
    QByteArray data;
    auto writeIfd = [&](std::vector<Entry> &ifd) {
        put16(tiff, quint16(ifd.size()));
        for (Entry &e : ifd) {
            if (e.tag == 0x8825)
                qToBigEndian(quint32(gpsAt), e.data.data());
            put16(tiff, e.tag);
            put16(tiff, e.type);
            put32(tiff, e.count);
            if (e.data.size() <= 4) {
                tiff.append(e.data.leftJustified(4, '\0'));
            } else {
                put32(tiff, quint32(dataAt + data.size()));
                data.append(e.data);
            }
        }
        put32(tiff, 0); // no next IFD
    };
    writeIfd(ifd0);
    if (!gps.empty())
        writeIfd(gps);
    return tiff + data;
}

// The picture as a CMYK JPEG the way Adobe writes it (inverted: a stored
// 255 is no ink), what print shops and some scanners hand out. Qt writes
// no CMYK, so libjpeg does.
inline QByteArray cmykJpeg(const QImage &picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char *out = nullptr;
    unsigned long outSize = 0;
    jpeg_mem_dest(&info, &out, &outSize);
    info.image_width = JDIMENSION(rgb.width());
    info.image_height = JDIMENSION(rgb.height());
    info.input_components = 4;
    info.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 92, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(size_t(rgb.width()) * 4);
    while (info.next_scanline < info.image_height) {
        const auto *in = reinterpret_cast<const QRgb *>(rgb.constScanLine(int(info.next_scanline)));
        for (int x = 0; x < rgb.width(); ++x) {
            row[size_t(x) * 4 + 0] = JSAMPLE(qRed(in[x]));
            row[size_t(x) * 4 + 1] = JSAMPLE(qGreen(in[x]));
            row[size_t(x) * 4 + 2] = JSAMPLE(qBlue(in[x]));
            row[size_t(x) * 4 + 3] = 255;
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    const QByteArray bytes(reinterpret_cast<const char *>(out), qsizetype(outSize));
    std::free(out);
    return bytes;
}

// The picture as a GIF (Qt writes none), in at most four colours, the
// palette's: its picture data written without compression (the table is
// cleared before it grows), which every reader reads.
inline QByteArray gif(const QImage &picture, const Palette &palette)
{
    const QRgb colours[] = {palette.outside, palette.body, palette.topBand, palette.leftBand};
    auto put16 = [](QByteArray &out, int v) { out += char(v & 0xFF); out += char(v >> 8); };
    QByteArray out("GIF89a");
    put16(out, picture.width());
    put16(out, picture.height());
    out += char(0x81); // a global table of 4 colours
    out += QByteArray(2, '\0');
    for (const QRgb c : colours)
        out += char(qRed(c)), out += char(qGreen(c)), out += char(qBlue(c));
    out += ',';
    put16(out, 0);
    put16(out, 0);
    put16(out, picture.width());
    put16(out, picture.height());
    out += '\0';
    out += char(2); // the smallest code size: codes of 3 bits

    QByteArray data;
    quint32 bits = 0;
    int count = 0;
    auto code = [&](int c) {
        bits |= quint32(c) << count;
        count += 3;
        while (count >= 8) {
            data += char(bits & 0xFF);
            bits >>= 8;
            count -= 8;
        }
    };
    int inGroup = 2;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            if (inGroup == 2) {
                code(4); // clear
                inGroup = 0;
            }
            const QRgb pixel = picture.pixel(x, y);
            int index = 0;
            while (index < 3 && colours[index] != pixel)
                ++index;
            code(index);
            ++inGroup;
        }
    code(5); // the end
    if (count > 0)
        data += char(bits & 0xFF);
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        out += char(block.size());
        out += block;
    }
    out += '\0';
    out += ';';
    return out;
}

// A JPEG marker segment: the marker, its length, its content.
inline QByteArray segment(quint8 marker, const QByteArray &content)
{
    const int length = int(content.size()) + 2;
    return QByteArray("\xFF", 1) + char(marker) + char(length >> 8) + char(length & 0xFF) + content;
}

// The JPEG with segments spliced in right after its start-of-image marker,
// where cameras put their EXIF block.
inline QByteArray withSegments(const QByteArray &jpeg, const QByteArray &segments)
{
    return jpeg.left(2) + segments + jpeg.mid(2);
}

inline QByteArray exifSegment(const Exif &exif)
{
    return segment(0xE1, QByteArray("Exif\0\0", 6) + exifTiff(exif));
}

// An XMP block as editors and phones write it, in an APP1 segment of its
// own (as the EXIF block is): what a program looking only at the first
// APP1 takes for the EXIF.
inline QByteArray xmpSegment(int orientation)
{
    const QByteArray packet = "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>"
                              "<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>"
                              "<rdf:Description xmlns:tiff='http://ns.adobe.com/tiff/1.0/' tiff:Orientation='"
                              + QByteArray::number(orientation)
                              + "'/></rdf:RDF></x:xmpmeta><?xpacket end='w'?>";
    return segment(0xE1, QByteArray("http://ns.adobe.com/xap/1.0/\0", 29) + packet);
}

inline QByteArray commentSegment(const QByteArray &text)
{
    return segment(0xFE, text);
}

// A camera's JPEG of the upright design, as stored for the orientation.
inline QByteArray cameraJpeg(QSize uprightSize, const Exif &exif, const QByteArray &comment = {})
{
    const QImage stored = storedForOrientation(uprightDesign(uprightSize), exif.orientation);
    QByteArray extra = exifSegment(exif);
    if (!comment.isEmpty())
        extra += commentSegment(comment);
    return withSegments(encoded(stored, "JPEG"), extra);
}

// Everything up to the picture data: the headers alone.
inline QByteArray jpegHeadersOnly(const QByteArray &jpeg)
{
    const qsizetype scan = jpeg.indexOf(QByteArray("\xFF\xDA", 2));
    if (scan < 0)
        return {};
    const int length = int(uchar(jpeg.at(scan + 2))) << 8 | int(uchar(jpeg.at(scan + 3)));
    return jpeg.left(scan + 2 + length);
}

// Cut halfway through its picture data, as an interrupted copy leaves it.
inline QByteArray cutInPictureData(const QByteArray &jpeg)
{
    const qsizetype scan = jpeg.indexOf(QByteArray("\xFF\xDA", 2));
    return scan < 0 ? QByteArray() : jpeg.left(scan + (jpeg.size() - scan) / 2);
}

inline quint32 crc32(const QByteArray &bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline QByteArray pngChunk(const QByteArray &type, const QByteArray &content)
{
    char length[4], crc[4];
    qToBigEndian(quint32(content.size()), length);
    qToBigEndian(crc32(type + content), crc);
    return QByteArray(length, 4) + type + content + QByteArray(crc, 4);
}

// A PNG whose header declares `width` x `height` RGB pixels, followed by a
// few bytes of picture data: a reader learns the size without decoding.
inline QByteArray pngClaiming(quint32 width, quint32 height)
{
    QByteArray header(13, '\0');
    qToBigEndian(width, header.data());
    qToBigEndian(height, header.data() + 4);
    header[8] = 8; // bits a channel
    header[9] = 2; // RGB
    return QByteArray("\x89PNG\r\n\x1A\n", 8) + pngChunk("IHDR", header)
           + pngChunk("IDAT", QByteArray("\x78\x9C\x63\x00\x00", 5)) + pngChunk("IEND", {});
}

// The start of an ISO-BMFF file (HEIC, AVIF, MP4): its "ftyp" box, then
// some data.
inline QByteArray isoMediaFile(const QByteArray &majorBrand, const QList<QByteArray> &compatible)
{
    QByteArray box = QByteArray("ftyp") + majorBrand + QByteArray(4, '\0');
    for (const QByteArray &brand : compatible)
        box += brand;
    char size[4];
    qToBigEndian(quint32(box.size() + 4), size);
    return QByteArray(size, 4) + box + QByteArray(2000, '\x5A');
}

} // namespace photos
