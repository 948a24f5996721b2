#include "Picture.h"
#include "PictureDecoding.h"
#include "Zoom.h"
#include "core/RuntimeError.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace platform {

namespace {
// A part decoded at full scale is never larger than this many pixels: the
// board needs 378 x 378 design pixels, 1134 x 1134 at three times.
constexpr long long MaxPartPixels = 2048LL * 2048;

bool sizeAcceptable(QSize size)
{
    return size.width() > 0 && size.height() > 0 && size.width() <= MaxPictureSide
           && size.height() <= MaxPictureSide
           && static_cast<long long>(size.width()) * size.height() <= MaxPicturePixels;
}

// "1.jpg" -> "1@2x.jpg"
QString variantPath(const QString &path, int factor)
{
    const QFileInfo info(path);
    const QString suffix = info.suffix();
    const QString stem = suffix.isEmpty() ? path : path.left(path.size() - suffix.size() - 1);
    const QString tag = QStringLiteral("@%1x").arg(factor);
    return suffix.isEmpty() ? stem + tag : stem + tag + QLatin1Char('.') + suffix;
}

QByteArray readFile(const QString &path, bool *ok)
{
    *ok = false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Asked for its size first: a read of the largest size allowed would
    // keep that much memory for every picture held.
    const qint64 size = file.size();
    if (size > MaxPictureFileBytes)
        return {};
    // One byte more than it said shows a file that grew while read.
    QByteArray data = file.read(size + 1);
    *ok = file.error() == QFileDevice::NoError && data.size() <= size;
    return data;
}
} // namespace

// One file of a picture: the picture itself, or a sharper copy.
struct PictureFile {
    int factor = 1; // pixels to a design pixel
    QString path;
    QByteArray data; // read when first needed
    decoding::Header header;
    bool broken = false;

    const QByteArray &bytes()
    {
        if (data.isEmpty() && !broken && !path.isEmpty()) {
            bool ok = false;
            data = readFile(path, &ok);
            broken = !ok;
        }
        return data;
    }
};

class PictureData {
public:
    QSize designSize;
    std::vector<PictureFile> files; // by factor, the picture itself first
    QImage inMemory;                // a picture made in memory
    int inMemoryFactor = 1;         // its pixels to a design pixel

    QImage whole;           // at one pixel to a design pixel, when asked for
    QImage checked;         // the reduced copy read when the file was checked, until first scaled
    int partFactor = 0;     // the top left part last decoded, and its scale
    QImage part;
    QImage scaled;          // the whole picture, last scaled
};

namespace {
// The copies to read from, best first: the smallest that is `enough`, else
// the sharpest there is; copies found broken are left out.
template <class Enough>
std::vector<PictureFile *> copiesInOrder(PictureData &d, Enough enough)
{
    std::vector<PictureFile *> order;
    for (PictureFile &file : d.files)
        if (!file.broken)
            order.push_back(&file);
    std::stable_sort(order.begin(), order.end(), [&enough](PictureFile *a, PictureFile *b) {
        const bool aEnough = enough(*a), bEnough = enough(*b);
        if (aEnough != bEnough)
            return aEnough;
        return aEnough ? a->factor < b->factor : a->factor > b->factor;
    });
    return order;
}
} // namespace

int Picture::pixelWidth() const
{
    return m_data ? m_data->designSize.width() : 0;
}

int Picture::pixelHeight() const
{
    return m_data ? m_data->designSize.height() : 0;
}

Picture Picture::fromImage(const QImage &image)
{
    Picture picture;
    if (image.isNull())
        return picture;
    picture.m_data = std::make_shared<PictureData>();
    picture.m_data->designSize = image.size();
    picture.m_data->inMemory = image;
    picture.m_data->whole = image;
    return picture;
}

Picture Picture::scaledToTwips(Twips width, Twips height, Zoom zoom) const
{
    const QSize design(int(std::lround(width / TwipsPerPixel)), int(std::lround(height / TwipsPerPixel)));
    if (!m_data || design.isEmpty() || m_data->designSize == design)
        return *this;
    // As sharp as this screen and zoom show it, and no sharper than the
    // game's own pictures: a large photo is decoded no larger than needed.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double density = zoom.factor() * (screen ? screen->devicePixelRatio() : 1.0);
    const int factor = std::clamp(int(std::ceil(density - 0.01)), 1, SharpestFactor);
    const QImage pixels = scaledTo(design * factor);
    if (pixels.isNull())
        return {};
    Picture picture = fromImage(pixels);
    picture.m_data->designSize = design;
    picture.m_data->inMemoryFactor = factor;
    picture.m_data->whole =
        factor == 1 ? pixels : pixels.scaled(design, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return picture;
}

QImage Picture::image() const
{
    if (!m_data)
        return {};
    PictureData &d = *m_data;
    if (d.whole.isNull() && !d.files.empty()) {
        PictureFile &file = d.files.front();
        d.whole = decoding::decodeWhole(file.bytes(), file.header);
    }
    return d.whole;
}

Picture::Pixels Picture::pixelsFor(const QRectF &part, double density) const
{
    if (!m_data)
        return {};
    PictureData &d = *m_data;
    if (d.files.empty())
    {
        const double k = d.inMemoryFactor;
        return {d.inMemory, QRectF(part.x() * k, part.y() * k, part.width() * k, part.height() * k)};
    }

    // A copy that cannot be read gives way to the next.
    const std::vector<PictureFile *> candidates =
        copiesInOrder(d, [density](const PictureFile &file) { return file.factor >= density - 0.01; });

    // Always from the top left corner, so one part serves every cell.
    const QSizeF wanted(std::min<double>(part.right(), d.designSize.width()),
                        std::min<double>(part.bottom(), d.designSize.height()));
    for (PictureFile *file : candidates) {
        const QSize size(int(std::ceil(wanted.width() * file->factor)), int(std::ceil(wanted.height() * file->factor)));
        if (static_cast<long long>(size.width()) * size.height() > MaxPartPixels)
            continue;
        if (d.partFactor != file->factor || d.part.width() < size.width() || d.part.height() < size.height()) {
            const QSize covering = d.partFactor == file->factor ? size.expandedTo(d.part.size()) : size;
            const QImage decoded = decoding::decodeTopLeft(file->bytes(), file->header, covering);
            if (decoded.isNull()) {
                file->broken = true;
                continue;
            }
            d.part = decoded;
            d.partFactor = file->factor;
        }
        const double k = file->factor;
        return {d.part, QRectF(part.x() * k, part.y() * k, part.width() * k, part.height() * k)};
    }
    return {};
}

QImage Picture::scaledTo(const QSize &size) const
{
    if (!m_data || size.isEmpty())
        return {};
    PictureData &d = *m_data;
    if (d.scaled.size() == size)
        return d.scaled;
    QImage source;
    if (d.files.empty()) {
        source = d.inMemory;
    } else if (d.checked.width() >= size.width() * 0.99 && d.checked.height() >= size.height() * 0.99) {
        // A large photo: what the check read is enough, stretched by a
        // hundredth at most rather than read again at twice the size. It
        // serves once: what is shown is the scaled copy, and a picture kept
        // on show (the splash's logo) would otherwise hold its whole
        // decoded pixels for nothing.
        source = std::exchange(d.checked, QImage());
    } else {
        const std::vector<PictureFile *> order = copiesInOrder(d, [&size](const PictureFile &file) {
            return file.header.size.width() >= size.width() && file.header.size.height() >= size.height();
        });
        for (PictureFile *file : order) {
            source = decoding::decodeWhole(file->bytes(), file->header, size);
            if (!source.isNull())
                break;
            file->broken = true;
        }
    }
    if (source.isNull())
        return {};
    d.scaled = source.size() == size ? source : source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return d.scaled;
}

Picture loadPicture(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        throw RuntimeError(RuntimeError::FileNotFound, path);
    if (!info.isFile())
        throw RuntimeError(RuntimeError::PathFileAccessError, path);
    if (info.size() > MaxPictureFileBytes)
        throw RuntimeError(RuntimeError::InvalidPicture, path);

    PictureFile file;
    file.path = path;
    bool ok = false;
    file.data = readFile(path, &ok);
    if (!ok)
        throw RuntimeError(RuntimeError::PathFileAccessError, path);
    const std::optional<decoding::Header> header = decoding::readHeader(file.data);
    if (!header || (header->size.isValid() && !sizeAcceptable(header->size)))
        throw RuntimeError(RuntimeError::InvalidPicture, path);
    file.header = *header;

    // The whole file must read cleanly, but a reduced copy shows that.
    const QImage check = decoding::decodeWhole(file.data, file.header, QSize(1, 1));
    if (check.isNull())
        throw RuntimeError(RuntimeError::InvalidPicture, path);
    auto data = std::make_shared<PictureData>();
    if (!file.header.size.isValid()) { // an icon says its size only once read
        if (!sizeAcceptable(check.size()))
            throw RuntimeError(RuntimeError::InvalidPicture, path);
        file.header.size = check.size();
        data->whole = check;
    }
    data->checked = check;
    data->designSize = file.header.size;
    data->files.push_back(std::move(file));

    // Sharper copies, when they are what they say.
    const bool onDisk = !path.startsWith(QLatin1Char(':'));
    for (int factor = 2; factor <= SharpestFactor; ++factor) {
        const QFileInfo variant(variantPath(path, factor));
        if (!variant.isFile())
            continue;
        // Older than the picture: left from before it was replaced.
        if (onDisk && variant.lastModified() < info.lastModified())
            continue;
        PictureFile sharper;
        sharper.factor = factor;
        sharper.path = variant.filePath();
        QFile head(sharper.path);
        if (!head.open(QIODevice::ReadOnly))
            continue;
        const std::optional<decoding::Header> variantHeader = decoding::readHeader(head.read(64 * 1024));
        if (!variantHeader || variantHeader->size != data->designSize * factor)
            continue;
        sharper.header = *variantHeader;
        data->files.push_back(std::move(sharper));
    }

    Picture picture;
    picture.m_data = std::move(data);
    return picture;
}

} // namespace platform
