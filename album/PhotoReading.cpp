#include "PhotoReading.h"
#include "AlbumRules.h"
#include "ExifOrientation.h"
#include "HeifSquare.h"
#include "PhotoFormat.h"
#include "jpeg/JpegReader.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageReader>
#include <QTransform>
#include <QtEndian>

#include <algorithm>

namespace album {

namespace {

UprightSquare refused(Refusal refusal)
{
    return {QImage(), refusal};
}

Refusal declaredSizeRefusal(QSize size, qint64 maxPixels)
{
    if (qint64(size.width()) * size.height() > maxPixels)
        return Refusal::TooLarge;
    if (std::min(size.width(), size.height()) < rules::BoardSide)
        return Refusal::TooSmall;
    return Refusal::None;
}

QRect centredSquare(QSize size)
{
    const int side = std::min(size.width(), size.height());
    return {(size.width() - side) / 2, (size.height() - side) / 2, side, side};
}

// The centred square is the same region whichever way the photo is
// turned, so it is cut before turning; the turn is what Qt's reader does
// with autoTransform, in the same order, but keeps the colour space.
QImage turnedUpright(QImage image, QImageIOHandler::Transformations turn)
{
    if (turn == QImageIOHandler::TransformationNone)
        return image;
    // A turned copy forgets the colour space, which is still to be converted.
    const QColorSpace colorSpace = image.colorSpace();
    image = image.mirrored(turn.testFlag(QImageIOHandler::TransformationMirror),
                           turn.testFlag(QImageIOHandler::TransformationFlip));
    if (turn.testFlag(QImageIOHandler::TransformationRotate90))
        image = image.transformed(QTransform().rotate(90));
    image.setColorSpace(colorSpace);
    return image;
}

UprightSquare readJpeg(const QByteArray &bytes, int atLeast)
{
    const std::optional<QSize> size = jpeg::declaredSize(bytes);
    if (!size)
        return refused(Refusal::Corrupt);
    if (const Refusal refusal = declaredSizeRefusal(*size, rules::MaxDeclaredPixels); refusal != Refusal::None)
        return refused(refusal);
    jpeg::Request request;
    request.part = jpeg::Request::Part::CentredSquare;
    request.reduction = jpeg::reductionKeeping(std::min(size->width(), size->height()), atLeast);
    request.memoryLimit = rules::MaxJpegDecoderBytes;
    request.maxScans = rules::MaxJpegScans;
    request.colourProfile = true;
    request.exif = true;
    const jpeg::Decoded square = jpeg::decode(bytes, request);
    switch (square.failure) {
    case jpeg::Decoded::Failure::None:
        break;
    case jpeg::Decoded::Failure::Corrupt:
        return refused(Refusal::Corrupt);
    case jpeg::Decoded::Failure::TooLarge:
        return refused(Refusal::TooLarge);
    }
    return {turnedUpright(square.image, turnFor(exifOrientation(square.exif))), Refusal::None};
}

// Qt's readers print what libpng or libwebp say of a file cut short and
// fail; the BMP and GIF readers return what they found, so their ends are
// checked here.
bool looksWhole(const QByteArray &bytes, PhotoFormat format)
{
    if (format == PhotoFormat::Bmp) {
        const quint32 declared = qFromLittleEndian<quint32>(bytes.constData() + 2);
        return declared == 0 || bytes.size() >= qsizetype(declared);
    }
    if (format == PhotoFormat::Gif)
        return bytes.endsWith(';'); // the trailer
    return true;
}

// Qt's limit on what a reader may allocate is one for the whole process:
// set for one read, then put back.
class AllocationLimit {
public:
    explicit AllocationLimit(qint64 bytes) : m_before(QImageReader::allocationLimit())
    {
        QImageReader::setAllocationLimit(int((bytes + (1 << 20) - 1) >> 20));
    }
    ~AllocationLimit() { QImageReader::setAllocationLimit(m_before); }
    AllocationLimit(const AllocationLimit &) = delete;
    AllocationLimit &operator=(const AllocationLimit &) = delete;

private:
    int m_before;
};

// PNG, WebP, GIF and BMP: Qt's readers decode them whole, then cut.
UprightSquare readWhole(const QByteArray &bytes, PhotoFormat format)
{
    const QByteArray name = qtFormatName(format);
    if (!QImageReader::supportedImageFormats().contains(name))
        return refused(Refusal::UnsupportedType);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, name);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return refused(Refusal::Corrupt);
    if (const Refusal refusal = declaredSizeRefusal(size, rules::MaxWholeDecodedPixels); refusal != Refusal::None)
        return refused(refusal);
    if (!looksWhole(bytes, format))
        return refused(Refusal::Corrupt);

    // No reader may allocate more than the declared size takes at the
    // deepest pixels Qt decodes to (16 bits a channel, 8 bytes).
    const AllocationLimit limit(qint64(size.width()) * size.height() * 8);
    const QRect square = centredSquare(size);
    reader.setClipRect(square);
    reader.setAutoTransform(false); // turned here, keeping the colour space
    QImage image;
    if (!reader.read(&image) || image.width() != square.width() || image.height() != square.height())
        return refused(Refusal::Corrupt);
    return {turnedUpright(image, reader.transformation()), Refusal::None};
}

} // namespace

UprightSquare readUprightSquare(const QByteArray &bytes, int atLeast, const HeifReader &heif)
{
    const PhotoFormat format = recogniseFormat(bytes);
    switch (format) {
    case PhotoFormat::NotAPicture:
        return refused(Refusal::NotAPicture);
    case PhotoFormat::Unsupported:
        return refused(Refusal::UnsupportedType);
    case PhotoFormat::Jpeg:
        return readJpeg(bytes, atLeast);
    case PhotoFormat::Heif: {
        const HeifSquare square = heif.decode(bytes);
        return {square.image, square.refusal};
    }
    case PhotoFormat::Png:
    case PhotoFormat::WebP:
    case PhotoFormat::Gif:
    case PhotoFormat::Bmp:
        break;
    }
    return readWhole(bytes, format);
}

} // namespace album
