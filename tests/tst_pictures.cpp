// Reading pictures: the game's own files load, and whatever a parent may
// have put in their place instead ends in a run-time error, not a crash
// and not a memory blow-up.
#include "support/ErrorNumber.h"
#include "support/Harness.h"
#include "support/PeakMemory.h"
#include "support/Pictures.h"

#include "platform/Picture.h"
#include "platform/RuntimeError.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>


using namespace platform;

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Picture 1 of the game, its frame header claiming another size.
QByteArray jpegClaiming(int width, int height)
{
    return ::jpegClaiming(readAll(sourcePath(QStringLiteral("assets/pictures/1.jpg"))), width, height);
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

        const long before = peakMemoryKb();
        QCOMPARE(errorNumberOf([&] { loadPicture(path); }), error);
        // A picture of that size would take hundreds of megabytes.
        QVERIFY2(peakMemoryKb() - before < 64 * 1024,
                 qPrintable(QStringLiteral("peak grew by %1 kB").arg(peakMemoryKb() - before)));
        // The error tells which file it was.
        try {
            loadPicture(path);
        } catch (const RuntimeError &caught) {
            QVERIFY2(caught.description().contains(QString::number(error)), qPrintable(caught.description()));
            QVERIFY(caught.detail().contains(name));
        }
    }

    // The limits themselves: a header just inside them passes and the
    // picture is decoded; one pixel more is refused.
    void headerLimits_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("error");
        const int tallest = int(MaxPicturePixels / MaxPictureSide);
        QTest::newRow("widest") << MaxPictureSide << 1 << 0;
        QTest::newRow("tallest") << 1 << MaxPictureSide << 0;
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
        QVERIFY(writeFile(path, jpegClaiming(width, height)));
        QCOMPARE(QImageReader(path).size(), QSize(width, height));
        Picture picture;
        QCOMPARE(errorNumberOf([&] { picture = loadPicture(path); }), error);
        if (error == 0)
            QCOMPARE(picture.image().size(), QSize(width, height));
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
