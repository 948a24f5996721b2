#include "PhotoFormat.h"

#include <QtEndian>

#include <algorithm>

namespace album {

namespace {

// An ISO-BMFF file begins with its "ftyp" box: its size, "ftyp", the major
// brand, a version and the compatible brands. A phone's HEIC names
// "heic" or "mif1"; a video names other brands and is no picture.
bool isHeifFamily(const QByteArray &bytes)
{
    if (bytes.size() < 16 || bytes.mid(4, 4) != "ftyp")
        return false;
    const quint32 boxSize = qFromBigEndian<quint32>(bytes.constData());
    // A real box lists a handful of brands; a forged size reads no further.
    const qsizetype end = std::min<qsizetype>({bytes.size(), qsizetype(std::max<quint32>(boxSize, 16)), 256});
    static const QByteArray imageBrands[] = {"heic", "heix", "heim", "heis", "hevc", "hevx",
                                             "mif1", "msf1", "avif", "avis"};
    auto isImageBrand = [&](qsizetype at) {
        const QByteArray brand = bytes.mid(at, 4);
        for (const QByteArray &image : imageBrands)
            if (brand == image)
                return true;
        return false;
    };
    if (isImageBrand(8))
        return true;
    for (qsizetype at = 16; at + 4 <= end; at += 4)
        if (isImageBrand(at))
            return true;
    return false;
}

} // namespace

PhotoFormat recogniseFormat(const QByteArray &bytes)
{
    if (bytes.startsWith("\xFF\xD8\xFF"))
        return PhotoFormat::Jpeg;
    if (bytes.startsWith("\x89PNG\r\n\x1A\n"))
        return PhotoFormat::Png;
    if (bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP")
        return PhotoFormat::WebP;
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a"))
        return PhotoFormat::Gif;
    if (bytes.startsWith("BM") && bytes.size() >= 26)
        return PhotoFormat::Bmp;
    if (isHeifFamily(bytes))
        return PhotoFormat::Heif;
    if (bytes.startsWith(QByteArray("II*\0", 4)) || bytes.startsWith(QByteArray("MM\0*", 4))
        || bytes.startsWith("\xFF\x0A") || bytes.startsWith(QByteArray("\0\0\0\x0CJXL \r\n\x87\n", 12))
        || bytes.startsWith("8BPS"))
        return PhotoFormat::Unsupported;
    return PhotoFormat::NotAPicture;
}

QByteArray qtFormatName(PhotoFormat format)
{
    switch (format) {
    case PhotoFormat::Jpeg:
        return "jpeg";
    case PhotoFormat::Png:
        return "png";
    case PhotoFormat::WebP:
        return "webp";
    case PhotoFormat::Gif:
        return "gif";
    case PhotoFormat::Bmp:
        return "bmp";
    case PhotoFormat::NotAPicture:
    case PhotoFormat::Heif:
    case PhotoFormat::Unsupported:
        break;
    }
    return {};
}

} // namespace album
