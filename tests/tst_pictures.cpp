// Reading pictures: the game's own files load, and whatever a parent may
// have put in their place instead ends in a run-time error, not a crash
// and not a memory blow-up.
#include "support/ErrorNumber.h"
#include "support/Files.h"
#include "support/Harness.h"
#include "support/PeakMemory.h"
#include "support/PeakMemoryReset.h"
#include "support/Pictures.h"

#include "platform/Picture.h"
#include "platform/core/RuntimeError.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>
#include <utility>

using namespace platform;

namespace {

// Picture 1 of the game, its frame header claiming another size.
QByteArray jpegClaiming(int width, int height)
{
    return ::jpegClaiming(readAll(sourcePath(QStringLiteral("assets/pictures/1.jpg"))), width, height);
}

// Decoding one of these may take no more than this much memory on top of
// what the process holds: the data, a part or a reduced copy, libjpeg's
// own buffers; never the whole of a large picture.
constexpr long MemoryBoundKb = 24 * 1024;

// What the process's peak memory grew by while `step` ran; -1 when the
// peak cannot be started afresh here.
template <class Step>
long peakGrowthKb(Step step)
{
    if (!resetPeakMemory())
        return -1;
    const long before = peakMemoryKb();
    step();
    return peakMemoryKb() - before;
}

// A real JPEG of that size in one grey: small as a file, whatever its size.
QByteArray plainJpeg(int width, int height)
{
    QImage image(width, height, QImage::Format_Grayscale8);
    if (image.isNull())
        return {};
    image.fill(100);
    return encoded(image, "JPEG");
}

// The JPEG cut halfway through its picture data: the header and tables
// are whole, so only decoding the pixels shows the damage.
QByteArray cutInScan(const QByteArray &jpeg)
{
    const qsizetype scan = jpeg.indexOf(QByteArray("\xFF\xDA", 2));
    return scan < 0 ? QByteArray() : jpeg.left(scan + (jpeg.size() - scan) / 2);
}

bool setModified(const QString &path, const QDateTime &time)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.setFileTime(time, QFileDevice::FileModificationTime);
}

// Colours that tell the copies of a picture apart: the picture itself and
// its copies at 2 and 3 pixels to a design pixel.
QRgb colourOfCopy(int scale)
{
    switch (scale) {
    case 1:
        return qRgb(220, 30, 30);
    case 2:
        return qRgb(30, 200, 30);
    default:
        return qRgb(30, 30, 220);
    }
}

// JPEG shifts a colour a little; the copies' colours are far apart.
bool closeTo(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= 24 && std::abs(qGreen(a) - qGreen(b)) <= 24
           && std::abs(qBlue(a) - qBlue(b)) <= 24;
}

QString colourName(QRgb c)
{
    return QStringLiteral("rgb(%1,%2,%3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
}

// A picture "p.jpg" of 20 x 10 design pixels in a folder, with the copies
// asked for beside it.
enum class Copy {
    None,
    Exact,    // exactly 2 or 3 times the size, as new as the picture
    TooLarge, // 2 or 3 times the size and one pixel more each way
    Older,    // the right size, but older than the picture
    SameTime, // the right size, written in the same instant as the picture
    Corrupt,  // the right size in its header, cut short in its data
};

constexpr QSize CopiesBase(20, 10);

bool makeCopies(const QString &folder, Copy twice, Copy thrice)
{
    const QDateTime pictureTime = QDateTime::currentDateTimeUtc().addSecs(-3600);
    const QString picture = QDir(folder).filePath(QStringLiteral("p.jpg"));
    QImage one(CopiesBase, QImage::Format_RGB32);
    one.fill(colourOfCopy(1));
    if (!writeFile(picture, encoded(one, "JPEG")) || !setModified(picture, pictureTime))
        return false;
    for (const auto &[scale, copy] : {std::pair{2, twice}, std::pair{3, thrice}}) {
        if (copy == Copy::None)
            continue;
        const QString path = QDir(folder).filePath(QStringLiteral("p@%1x.jpg").arg(scale));
        QImage image(CopiesBase * scale + (copy == Copy::TooLarge ? QSize(1, 1) : QSize(0, 0)), QImage::Format_RGB32);
        image.fill(colourOfCopy(scale));
        QByteArray bytes = encoded(image, "JPEG");
        if (copy == Copy::Corrupt)
            bytes = cutInScan(bytes);
        const QDateTime time = copy == Copy::Older      ? pictureTime.addSecs(-60)
                               : copy == Copy::SameTime ? pictureTime
                                                        : pictureTime.addSecs(60);
        if (bytes.isEmpty() || !writeFile(path, bytes) || !setModified(path, time))
            return false;
    }
    return true;
}

QImage sample(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(40 * x % 256, 60 * y % 256, 200));
    return image;
}

} // namespace

Q_DECLARE_METATYPE(Copy)

class TestPictures : public QObject {
    Q_OBJECT

    QTemporaryDir m_made; // pictures made by the tests

private slots:
    void initTestCase()
    {
        // Qt's own allocation limit would refuse most huge pictures by
        // itself and hide whether our header check works. Raise it, so the
        // check is what refuses them, while a broken check still cannot
        // take more than half a gigabyte.
        QImageReader::setAllocationLimit(512);
    }

    void badFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind"); // file, folder or missing
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("error");
        const QByteArray jpeg = readAll(sourcePath(QStringLiteral("assets/pictures/1.jpg")));
        QVERIFY(jpeg.size() > 1000);
        const QByteArray gif = readAll(sourcePath(QStringLiteral("assets/design/thumb1.gif")));
        QVERIFY(gif.size() > 100);
        const auto file = QStringLiteral("file");

        QTest::newRow("zero bytes") << "empty.jpg" << file << QByteArray() << 481;
        QTest::newRow("zero bytes gif") << "empty.gif" << file << QByteArray() << 481;
        // A copy broken off halfway: the decoder would fill the rest with grey.
        QTest::newRow("truncated JPEG") << "1.jpg" << file << jpeg.left(jpeg.size() / 2) << 481;
        QTest::newRow("JPEG cut after its header") << "2.jpg" << file << jpeg.left(700) << 481;
        QTest::newRow("start marker only") << "4.jpg" << file << jpeg.left(2) << 481;
        QTest::newRow("text named .jpg") << "5.jpg" << file << QByteArray("This is not a picture.\r\n") << 481;
        QTest::newRow("junk named .bmp") << "6.bmp" << file << QByteArray("BM\x01\x02\x03 junk junk") << 481;
        QTest::newRow("folder") << "3.jpg" << QStringLiteral("folder") << QByteArray() << 75;
        QTest::newRow("missing") << "7.jpg" << QStringLiteral("missing") << QByteArray() << 53;
        // Small files that claim huge pictures: refused from the header,
        // before anything is allocated for them.
        QTest::newRow("40000 x 40000") << "1.jpg" << file << jpegClaiming(40000, 40000) << 481;
        QTest::newRow("too many pixels") << "1.jpg" << file << jpegClaiming(8000, 8000) << 481;
        QTest::newRow("too wide") << "1.jpg" << file << jpegClaiming(20000, 100) << 481;
        QTest::newRow("too tall") << "1.jpg" << file << jpegClaiming(100, MaxPictureSide + 1) << 481;
        QTest::newRow("no width") << "1.jpg" << file << jpegClaiming(0, 378) << 481;
    }
    void badFiles()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QByteArray, content);
        QFETCH(int, error);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(name);
        if (kind == QLatin1String("file"))
            QVERIFY(writeFile(path, content));
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir(folder.path()).mkdir(name));

        int got = -1;
        const long growthKb = peakGrowthKb([&] { got = errorNumberOf([&] { loadPicture(path); }); });
        QCOMPARE(got, error);
        // A picture of that size would take hundreds of megabytes.
        if (growthKb < 0)
            qWarning("the peak memory cannot be started afresh here: not measured");
        QVERIFY2(growthKb <= MemoryBoundKb, qPrintable(QStringLiteral("peak grew by %1 kB").arg(growthKb)));
        // The error tells which file it was.
        try {
            loadPicture(path);
        } catch (const RuntimeError &caught) {
            QVERIFY2(caught.description().contains(QString::number(error)), qPrintable(caught.description()));
            QVERIFY(caught.detail().contains(name));
        }
    }

    // The limits themselves, on real JPEGs of those sizes: one just inside
    // them is read and its pixels are there; one pixel more is refused.
    void headerLimits_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("error");
        const int tallest = int(MaxPicturePixels / MaxPictureSide);
        QTest::newRow("widest") << MaxPictureSide << 1 << 0;
        QTest::newRow("tallest") << 1 << MaxPictureSide << 0;
        QTest::newRow("most pixels") << MaxPictureSide << tallest << 0;
        QTest::newRow("one wider") << MaxPictureSide + 1 << 1 << 481;
        QTest::newRow("one taller") << 1 << MaxPictureSide + 1 << 481;
        QTest::newRow("one row too many") << MaxPictureSide << tallest + 1 << 481;
    }
    void headerLimits()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, error);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("limit.jpg"));
        QVERIFY(writeFile(path, plainJpeg(width, height)));
        QCOMPARE(QImageReader(path).size(), QSize(width, height));
        Picture picture;
        QCOMPARE(errorNumberOf([&] { picture = loadPicture(path); }), error);
        if (error != 0)
            return;
        QCOMPARE(QSize(picture.pixelWidth(), picture.pixelHeight()), QSize(width, height));
        // Its top left corner, as the board shows it: the file's grey.
        const QRectF corner(0, 0, std::min(width, 378), std::min(height, 378));
        const Picture::Pixels pixels = picture.pixelsFor(corner, 1.0);
        QVERIFY(!pixels.image.isNull());
        QCOMPARE(pixels.source, corner);
        QVERIFY(pixels.image.rect().contains(pixels.source.toAlignedRect()));
        const QRgb grey = pixels.image.pixel(pixels.source.toAlignedRect().bottomRight());
        QVERIFY2(closeTo(grey, qRgb(100, 100, 100)), qPrintable(colourName(grey)));
    }

    // Damaged JPEGs: every one is refused as a picture that cannot be read,
    // naming the file, and refusing it costs little memory, whatever size
    // it claims. A photo from a camera, large and whole, is read for as
    // little.
    void damagedJpegs_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("error");
        const QByteArray jpeg = readAll(sourcePath(QStringLiteral("assets/pictures/1.jpg")));
        for (const auto &[name, content] : ::damagedJpegs(jpeg)) {
            QVERIFY(!content.isEmpty());
            QTest::newRow(name) << content << 481;
        }
    }
    void damagedJpegs()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, error);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("1.jpg"));
        QVERIFY(writeFile(path, content));
        // The header alone looks like a picture the game may read.
        const QSize claimed = QImageReader(path).size();
        QVERIFY2(claimed.isValid() && qint64(claimed.width()) * claimed.height() <= MaxPicturePixels
                     && claimed.width() <= MaxPictureSide && claimed.height() <= MaxPictureSide,
                 qPrintable(QStringLiteral("%1 x %2").arg(claimed.width()).arg(claimed.height())));

        QString detail;
        int got = 0;
        const long growthKb = peakGrowthKb([&] {
            try {
                loadPicture(path);
            } catch (const RuntimeError &caught) {
                got = caught.number();
                detail = caught.detail();
            }
        });
        QCOMPARE(got, error);
        QVERIFY2(detail.contains(path), qPrintable(detail));
        if (growthKb < 0)
            qWarning("the peak memory cannot be started afresh here: not measured");
        QVERIFY2(growthKb <= MemoryBoundKb, qPrintable(QStringLiteral("peak grew by %1 kB").arg(growthKb)));
    }

    // The copies made for sharper screens: pixelsFor takes the smallest
    // copy with at least the density asked for (else the sharpest there
    // is), but only a copy of exactly the right size, not older than the
    // picture, and readable. Each copy is its own colour, so the colour
    // shows which one was used as well as the scale does.
    void sharperCopies_data()
    {
        QTest::addColumn<Copy>("twice");
        QTest::addColumn<Copy>("thrice");
        QTest::addColumn<double>("density");
        QTest::addColumn<int>("scale"); // of the copy expected

        QTest::newRow("only the picture, density 1") << Copy::None << Copy::None << 1.0 << 1;
        QTest::newRow("only the picture, density 2") << Copy::None << Copy::None << 2.0 << 1;
        QTest::newRow("@2x, density 1") << Copy::Exact << Copy::None << 1.0 << 1;
        QTest::newRow("@2x, density 2") << Copy::Exact << Copy::None << 2.0 << 2;
        QTest::newRow("@2x, density 3") << Copy::Exact << Copy::None << 3.0 << 2;
        QTest::newRow("@2x as old as the picture") << Copy::SameTime << Copy::None << 2.0 << 2;
        QTest::newRow("@2x one pixel too large") << Copy::TooLarge << Copy::None << 2.0 << 1;
        QTest::newRow("@2x older than the picture") << Copy::Older << Copy::None << 2.0 << 1;
        QTest::newRow("@2x corrupt") << Copy::Corrupt << Copy::None << 2.0 << 1;
        QTest::newRow("@2x corrupt, @3x whole") << Copy::Corrupt << Copy::Exact << 2.0 << 3;
        QTest::newRow("only @3x, density 2") << Copy::None << Copy::Exact << 2.0 << 3;
        QTest::newRow("@3x one pixel too large") << Copy::Exact << Copy::TooLarge << 3.0 << 2;
        const std::pair<double, int> densities[] = {{1.0, 1}, {1.5, 2}, {2.0, 2}, {2.5, 3}, {3.0, 3}, {3.6, 3}};
        for (const auto &[density, scale] : densities)
            QTest::addRow("@2x and @3x, density %.1f", density) << Copy::Exact << Copy::Exact << density << scale;
    }
    void sharperCopies()
    {
        QFETCH(Copy, twice);
        QFETCH(Copy, thrice);
        QFETCH(double, density);
        QFETCH(int, scale);
        QTemporaryDir folder;
        QVERIFY(makeCopies(folder.path(), twice, thrice));
        Picture picture;
        QCOMPARE(errorNumberOf([&] { picture = loadPicture(folder.filePath(QStringLiteral("p.jpg"))); }), 0);
        QCOMPARE(QSize(picture.pixelWidth(), picture.pixelHeight()), CopiesBase);

        const QRectF part(4, 2, 8, 6);
        const Picture::Pixels pixels = picture.pixelsFor(part, density);
        QVERIFY(!pixels.image.isNull());
        // The scale: pixels of the copy to a design pixel.
        QCOMPARE(pixels.source.width() / part.width(), double(scale));
        QCOMPARE(pixels.source, QRectF(part.x() * scale, part.y() * scale, part.width() * scale,
                                       part.height() * scale));
        QVERIFY(pixels.image.rect().contains(pixels.source.toAlignedRect()));
        const QRgb seen = pixels.image.pixel(pixels.source.center().toPoint());
        QVERIFY2(closeTo(seen, colourOfCopy(scale)), qPrintable(colourName(seen)));

        // The whole picture stays at one pixel to a design pixel.
        const QImage whole = picture.image();
        QCOMPARE(whole.size(), CopiesBase);
        QVERIFY2(closeTo(whole.pixel(10, 5), colourOfCopy(1)), qPrintable(colourName(whole.pixel(10, 5))));
    }

    // scaledTo (thumbnails, the preview, the celebration) scales from the
    // smallest copy that has pixels enough, else from the largest.
    void scaledToSmallestSufficientCopy_data()
    {
        QTest::addColumn<Copy>("thrice");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("scale"); // of the copy expected
        QTest::newRow("the picture's own size") << Copy::Exact << QSize(20, 10) << 1;
        QTest::newRow("smaller") << Copy::Exact << QSize(10, 5) << 1;
        QTest::newRow("one pixel wider") << Copy::Exact << QSize(21, 10) << 2;
        QTest::newRow("one pixel taller") << Copy::Exact << QSize(20, 11) << 2;
        QTest::newRow("@2x's own size") << Copy::Exact << QSize(40, 20) << 2;
        QTest::newRow("just past @2x") << Copy::Exact << QSize(41, 20) << 3;
        QTest::newRow("@3x's own size") << Copy::Exact << QSize(60, 30) << 3;
        QTest::newRow("larger than any") << Copy::Exact << QSize(90, 45) << 3;
        QTest::newRow("larger than any, no @3x") << Copy::None << QSize(90, 45) << 2;
        QTest::newRow("@3x corrupt") << Copy::Corrupt << QSize(41, 20) << 2;
    }
    void scaledToSmallestSufficientCopy()
    {
        QFETCH(Copy, thrice);
        QFETCH(QSize, size);
        QFETCH(int, scale);
        QTemporaryDir folder;
        QVERIFY(makeCopies(folder.path(), Copy::Exact, thrice));
        const Picture picture = loadPicture(folder.filePath(QStringLiteral("p.jpg")));
        const QImage scaled = picture.scaledTo(size);
        QCOMPARE(scaled.size(), size);
        const QRgb seen = scaled.pixel(size.width() / 2, size.height() / 2);
        QVERIFY2(closeTo(seen, colourOfCopy(scale)), qPrintable(colourName(seen)));
    }

    // What the check read serves the first scaling only (a picture kept
    // on show holds its scaled copy, not its whole pixels): scaled again,
    // to another size and back, a picture gives what a fresh one gives.
    void scaledAgainAsFresh()
    {
        QImage image(300, 200, QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgba(x % 256, (y * 3) % 256, (x + y) % 256, (x * y) % 256));
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("p.png"));
        QVERIFY(writeFile(path, encoded(image, "PNG")));
        const Picture picture = loadPicture(path);
        const QImage first = picture.scaledTo(QSize(150, 100));
        QCOMPARE(first, loadPicture(path).scaledTo(QSize(150, 100)));
        QCOMPARE(picture.scaledTo(QSize(97, 61)), loadPicture(path).scaledTo(QSize(97, 61)));
        QCOMPARE(picture.scaledTo(QSize(150, 100)), first);
        QCOMPARE(picture.image(), loadPicture(path).image());
    }

    // Puzzle picture 1 with its copy at twice the size: at density 2 each
    // of the 5 x 5 cells the game cuts is drawn from the copy's own pixels
    // of exactly that cell.
    void piecesFromTheSharperCopy()
    {
        QTemporaryDir folder;
        const QString one = folder.filePath(QStringLiteral("1.jpg"));
        const QString twice = folder.filePath(QStringLiteral("1@2x.jpg"));
        QVERIFY(QFile::copy(sourcePath(QStringLiteral("assets/pictures/1.jpg")), one));
        QVERIFY(QFile::copy(sourcePath(QStringLiteral("assets/pictures/1@2x.jpg")), twice));
        const QDateTime now = QDateTime::currentDateTimeUtc();
        QVERIFY(setModified(one, now.addSecs(-10)));
        QVERIFY(setModified(twice, now));
        const QImage reference = QImage(twice).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(reference.size(), QSize(756, 756));

        const Picture picture = loadPicture(one);
        QCOMPARE(QSize(picture.pixelWidth(), picture.pixelHeight()), QSize(378, 378));
        const double cell = 378.0 / 5;
        for (int row = 0; row < 5; ++row) {
            for (int column = 0; column < 5; ++column) {
                const QRectF part(column * cell, row * cell, cell, cell);
                const Picture::Pixels pixels = picture.pixelsFor(part, 2.0);
                const QString where = QStringLiteral("cell %1,%2").arg(row).arg(column);
                QVERIFY2(pixels.source == QRectF(part.x() * 2, part.y() * 2, cell * 2, cell * 2), qPrintable(where));
                const QRect area = pixels.source.toAlignedRect();
                QVERIFY2(pixels.image.rect().contains(area), qPrintable(where));
                QVERIFY2(pixels.image.copy(area).convertToFormat(QImage::Format_RGB32) == reference.copy(area),
                         qPrintable(where));
            }
        }
    }

    void goodFiles_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("alpha");
        QTest::newRow("puzzle picture 1") << sourcePath(QStringLiteral("assets/pictures/1.jpg")) << QSize(378, 378)
                                          << false;
        for (int n = 1; n <= 6; ++n) {
            const QString path = sourcePath(QStringLiteral("assets/design/thumb%1.gif").arg(n));
            QTest::addRow("thumbnail %d", n) << path << QImageReader(path).size() << true;
        }
        // Whole JPEGs with something after their end: a few bytes of padding,
        // or the several kilobytes a phone camera appends to its photos. A
        // parent who puts such a photo in place of a puzzle picture has
        // given the game a perfectly good picture.
        const QByteArray jpeg = readAll(sourcePath(QStringLiteral("assets/pictures/1.jpg")));
        const QString padded = m_made.filePath(QStringLiteral("padded.jpg"));
        QVERIFY(writeFile(padded, jpeg + QByteArray(100, '\0')));
        QTest::newRow("JPEG with padding") << padded << QSize(378, 378) << false;
        const QString trailer = m_made.filePath(QStringLiteral("phone.jpg"));
        QByteArray appended = QByteArray::fromHex("00000018") + "ftypmp42";
        appended += QByteArray(8192, '\x5A');
        QVERIFY(writeFile(trailer, jpeg + appended));
        QTest::newRow("JPEG with a camera trailer") << trailer << QSize(378, 378) << false;
        // The same picture saved progressively, as many editors do.
        const QString progressive = m_made.filePath(QStringLiteral("progressive.jpg"));
        QVERIFY(writeFile(progressive, progressiveJpeg(QImage::fromData(jpeg))));
        QVERIFY(jpegFrameHeader(readAll(progressive)) > 0);
        QCOMPARE(uchar(readAll(progressive).at(jpegFrameHeader(readAll(progressive)) + 1)), uchar(0xC2));
        QTest::newRow("progressive JPEG") << progressive << QSize(378, 378) << false;
    }
    void goodFiles()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QFETCH(bool, alpha);
        QVERIFY(size.isValid());
        Picture picture;
        QCOMPARE(errorNumberOf([&] { picture = loadPicture(path); }), 0);
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.pixelWidth(), size.width());
        QCOMPARE(picture.pixelHeight(), size.height());
        QCOMPARE(picture.image().size(), size);
        QCOMPARE(picture.image().hasAlphaChannel(), alpha);

        // The pixels are the file's, unchanged.
        QImage reference(path);
        QVERIFY(!reference.isNull());
        reference = reference.convertToFormat(picture.image().format());
        QCOMPARE(picture.image(), reference);

        if (alpha) {
            // The see-through parts really are see-through.
            bool clear = false;
            const QImage &image = picture.image();
            for (int y = 0; y < image.height() && !clear; ++y)
                for (int x = 0; x < image.width() && !clear; ++x)
                    clear = qAlpha(image.pixel(x, y)) == 0;
            QVERIFY(clear);
        }
    }

    void otherFormats()
    {
        QTemporaryDir folder;
        const QImage image = sample(5, 3);
        const QString bmp = folder.filePath(QStringLiteral("p.bmp"));
        QVERIFY(writeFile(bmp, encoded(image, "BMP")));
        const Picture fromBmp = loadPicture(bmp);
        QCOMPARE(fromBmp.image().convertToFormat(QImage::Format_RGB32), image);

        const QString icon = sourcePath(QStringLiteral("assets/design/icon.ico"));
        const Picture fromIcon = loadPicture(icon);
        QCOMPARE(fromIcon.image().size(), QImageReader(icon).size());
    }

    // A large picture in another pixel format, with transparency or
    // without: every pixel as Qt's own conversion of the whole gives it.
    void largePicturesConvertedWhole_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("alpha");
        QTest::newRow("BMP, palette") << QByteArray("BMP") << QSize(611, 419) << false;
        QTest::newRow("PNG with alpha") << QByteArray("PNG") << QSize(1024, 300) << true;
        QTest::newRow("PNG, wide and seven rows high") << QByteArray("PNG") << QSize(16000, 7) << false;
    }
    void largePicturesConvertedWhole()
    {
        QFETCH(QByteArray, format);
        QFETCH(QSize, size);
        QFETCH(bool, alpha);
        QImage image(size, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB888);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                image.setPixel(x, y, qRgba((x * 7 + y) % 256, (y * 5) % 256, (x ^ y) % 256, alpha ? (x + y * 3) % 256 : 255));
        if (format == "BMP")
            image = image.convertToFormat(QImage::Format_Indexed8);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("p.") + QString::fromLatin1(format.toLower()));
        QVERIFY(writeFile(path, encoded(image, format.constData())));
        const QImage expected = QImage(path).convertToFormat(alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        QVERIFY(!expected.isNull());
        const Picture picture = loadPicture(path);
        QCOMPARE(picture.image().format(), expected.format());
        QCOMPARE(picture.image(), expected);
    }

    // A PNG saved under a .jpg name: the content decides, not the name, so
    // a parent who replaced a puzzle picture with a PNG still gets it
    // shown. It must be the PNG's own picture, whole, not a grey guess.
    void pngNamedJpg()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("1.jpg"));
        const QImage image = sample(10, 6);
        QVERIFY(writeFile(path, encoded(image, "PNG")));
        Picture picture;
        QCOMPARE(errorNumberOf([&] { picture = loadPicture(path); }), 0);
        QCOMPARE(picture.image().size(), QSize(10, 6));
        QCOMPARE(picture.image().convertToFormat(QImage::Format_RGB32), image);
    }

    // A picture shared by many pieces is one image: paintPicture copies
    // keep no private duplicates around.
    void copiesShareTheImage()
    {
        const Picture picture = loadPicture(sourcePath(QStringLiteral("assets/pictures/1.jpg")));
        const Picture copy = picture;
        QCOMPARE(copy.image().constBits(), picture.image().constBits());
    }
};

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
