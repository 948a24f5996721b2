// The family album: what it keeps of a parent's photo (the upright photo's
// centred square, at the board's sizes, pixels only), what it refuses and
// why, and that nothing half done, nothing personal and nothing of the
// photo's own file is touched or left behind.
#include "support/Files.h"
#include "support/PeakMemory.h"
#include "support/PeakMemoryReset.h"
#include "support/HeifFixtures.h"
#include "support/PhotoFixtures.h"

#include "album/FamilyAlbum.h"
#include "platform/Picture.h"
#include "platform/core/RuntimeError.h"

#include <QColorSpace>
#include <QColorTransform>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using album::AddResult;
using album::FamilyAlbum;
using album::HeifReader;
using album::Refusal;
using namespace photos;

Q_DECLARE_METATYPE(album::Refusal)
Q_DECLARE_METATYPE(photos::Palette)

namespace {

bool setModified(const QString &path, const QDateTime &time)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.setFileTime(time, QFileDevice::FileModificationTime);
}

// JPEG shifts a colour a little; the test photos' colours are far apart.
bool closeTo(QRgb a, QRgb b, int tolerance = 48)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
           && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

QString colourName(QRgb c)
{
    return QStringLiteral("rgb(%1,%2,%3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
}

// Every entry of a folder with its size and time: what "nothing changed"
// compares.
QStringList folderState(const QString &folder)
{
    QStringList state;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries)
        state << QStringLiteral("%1 %2 %3")
                     .arg(entry.fileName())
                     .arg(entry.size())
                     .arg(entry.lastModified().toMSecsSinceEpoch());
    return state;
}

// The files a stored picture is kept as, and their sides.
struct StoredFile {
    QString path;
    int side;
};

QList<StoredFile> storedFiles(const FamilyAlbum &album, const QString &id)
{
    const QString board = album.pictureFile(id);
    const QString stem = board.chopped(4); // ".jpg"
    return {{board, album::rules::BoardSide},
            {stem + QStringLiteral("@2x.jpg"), album::rules::Sharper2xSide},
            {stem + QStringLiteral("@3x.jpg"), album::rules::Sharper3xSide},
            {album.thumbnailFile(id), album::rules::ThumbnailSide}};
}

// What is wrong with a stored copy as the upright design's centred square
// (see photos::uprightDesign), or nothing. Sampled 1% from the edges too,
// so a crop off centre or too wide shows what lies around the square.
QString notTheSquare(const QString &path, int side, const Palette &palette)
{
    QImageReader reader(path);
    if (reader.size() != QSize(side, side))
        return QStringLiteral("%1 is %2 x %3, not %4 square")
            .arg(path)
            .arg(reader.size().width())
            .arg(reader.size().height())
            .arg(side);
    const QImage image = reader.read();
    const QRgb body = qAlpha(palette.body) < 255 ? qRgb(255, 255, 255) : palette.body;
    struct Sample {
        double x, y;
        QRgb colour;
        const char *where;
    };
    const Sample samples[] = {
        {0.5, 0.04, palette.topBand, "top band"},     {0.5, 0.01, palette.topBand, "top edge"},
        {0.99, 0.04, palette.topBand, "top right"},   {0.01, 0.04, palette.topBand, "top left"},
        {0.04, 0.5, palette.leftBand, "left band"},   {0.01, 0.5, palette.leftBand, "left edge"},
        {0.01, 0.99, palette.leftBand, "bottom left"}, {0.5, 0.5, body, "centre"},
        {0.99, 0.5, body, "right edge"},              {0.5, 0.99, body, "bottom edge"},
        {0.99, 0.99, body, "bottom right"},
    };
    for (const Sample &s : samples) {
        const QRgb found = image.pixel(int(s.x * side), int(s.y * side));
        if (!closeTo(found, s.colour))
            return QStringLiteral("%1: the %2 is %3, not %4")
                .arg(path, QLatin1String(s.where), colourName(found), colourName(s.colour));
    }
    return {};
}

// What in a JPEG is more than pixels: any marker segment before its picture
// data other than JFIF's APP0, the tables, the frame and the restart
// interval; or nothing.
QString markersBeyondPixels(const QByteArray &jpeg)
{
    if (!jpeg.startsWith("\xFF\xD8"))
        return QStringLiteral("no JPEG");
    qsizetype at = 2;
    while (at + 4 <= jpeg.size()) {
        if (uchar(jpeg.at(at)) != 0xFF)
            return QStringLiteral("no marker at %1").arg(at);
        const int marker = uchar(jpeg.at(at + 1));
        if (marker == 0xDA)
            return {}; // the picture data
        const int length = uchar(jpeg.at(at + 2)) << 8 | uchar(jpeg.at(at + 3));
        const bool jfif = marker == 0xE0 && jpeg.mid(at + 4, 5) == QByteArray("JFIF\0", 5);
        const bool pixels = marker == 0xDB || marker == 0xC4 || marker == 0xDD || (marker >= 0xC0 && marker <= 0xC2);
        if (!jfif && !pixels)
            return QStringLiteral("marker %1 at %2").arg(marker, 2, 16).arg(at);
        at += 2 + length;
    }
    return QStringLiteral("no picture data");
}

// A photo that makes a puzzle, told apart from the others by its colour.
QByteArray smallPhoto(int n)
{
    Palette palette = Colours;
    palette.body = QColor::fromHsv(n * 37 % 360, 200, 120 + n % 100).rgb();
    return encoded(uprightDesign(QSize(400, 400), palette), "JPEG");
}

// How the refusal table makes a case that is more than a file's bytes.
enum class Setup { Content, Folder, Fifo, Device, Missing, DanglingLink, Sparse };

} // namespace
Q_DECLARE_METATYPE(Setup)

class TestAlbum : public QObject {
    Q_OBJECT

    QTemporaryDir m_root;
    int m_made = 0;
    QString m_sharedAlbum; // holds one picture; refusals must leave it as it is
    // The HEIF reader lies in plugins/ beside the program, in the build tree.
    const HeifReader m_heif{QStringLiteral(TANAPIKO_BINARY_DIR "/plugins")};
    QByteArray m_cameraPhoto;

    // A folder of its own for each photo or album.
    QString freshFolder()
    {
        return m_root.filePath(QStringLiteral("folder-%1").arg(++m_made));
    }
    QString writePhoto(const QString &name, const QByteArray &bytes)
    {
        const QString folder = freshFolder();
        QDir().mkpath(folder);
        const QString path = QDir(folder).filePath(name);
        return writeFile(path, bytes) ? path : QString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        // 4000 x 3000 as stored, upright 3000 x 4000.
        m_cameraPhoto = cameraJpeg(QSize(3000, 4000), Exif{6, "TanapikoTestCam", "TT-1", true}, "family trip");
        QVERIFY(!m_cameraPhoto.isEmpty());
        QCOMPARE(QImageReader(writePhoto(QStringLiteral("check.jpg"), m_cameraPhoto)).size(), QSize(4000, 3000));

        m_sharedAlbum = freshFolder();
        FamilyAlbum shared(m_sharedAlbum, m_heif);
        QCOMPARE(shared.add(writePhoto(QStringLiteral("one.jpg"), smallPhoto(0))).outcome, AddResult::Added);
    }

    void storedCopiesAreTheUprightCentredSquare_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("photo");
        QTest::addColumn<Palette>("palette");

        QTest::newRow("camera JPEG 4000 x 3000, EXIF orientation 6, GPS")
            << QStringLiteral("IMG_0001.JPG") << m_cameraPhoto << Colours;
        // Every other orientation, landscape and portrait in turn.
        for (const int orientation : {2, 3, 4, 5, 7, 8}) {
            const QSize upright = orientation % 2 ? QSize(1000, 760) : QSize(760, 1000);
            QTest::addRow("JPEG %dx%d, EXIF orientation %d", upright.width(), upright.height(), orientation)
                << QStringLiteral("turned.jpg") << cameraJpeg(upright, Exif{orientation, {}, {}, false}) << Colours;
        }
        // Wherever the EXIF block stands among the headers.
        const QImage sideways = storedForOrientation(uprightDesign(QSize(900, 1200)), 6);
        const QByteArray exif = exifSegment(Exif{6, "TanapikoTestCam", {}, false});
        QTest::newRow("EXIF orientation 6, XMP block before the EXIF block")
            << QStringLiteral("edited.jpg") << withSegments(encoded(sideways, "JPEG"), xmpSegment(6) + exif) << Colours;
        QTest::newRow("EXIF orientation 6, EXIF block before the XMP block")
            << QStringLiteral("edited.jpg") << withSegments(encoded(sideways, "JPEG"), exif + xmpSegment(6)) << Colours;
        QTest::newRow("tall panorama 500 x 3000")
            << QStringLiteral("tall.jpg") << encoded(uprightDesign(QSize(500, 3000)), "JPEG") << Colours;
        QTest::newRow("wide panorama 3000 x 700, progressive")
            << QStringLiteral("wide.jpg") << encoded(uprightDesign(QSize(3000, 700)), "JPEG", 92, true) << Colours;
        QTest::newRow("smallest that makes a puzzle, 378 x 500")
            << QStringLiteral("small.jpg") << encoded(uprightDesign(QSize(378, 500)), "JPEG") << Colours;
        QTest::newRow("greyscale JPEG 2400 x 1800") << QStringLiteral("old photo.jpg")
            << encoded(uprightDesign(QSize(2400, 1800), Greys).convertToFormat(QImage::Format_Grayscale8), "JPEG")
            << Greys;
        QTest::newRow("CMYK JPEG 900 x 1200") << QStringLiteral("print.jpg")
                                              << cmykJpeg(uprightDesign(QSize(900, 1200))) << Colours;
        QTest::newRow("PNG 900 x 600, its see-through part on white")
            << QStringLiteral("drawing.png") << encoded(uprightDesign(QSize(900, 600), SeeThrough), "PNG") << SeeThrough;
        QTest::newRow("GIF 800 x 500") << QStringLiteral("drawing.gif") << gif(uprightDesign(QSize(800, 500)), Colours)
                                       << Colours;
        QTest::newRow("BMP 600 x 800") << QStringLiteral("paint.bmp") << encoded(uprightDesign(QSize(600, 800)), "BMP")
                                       << Colours;
        if (QImageWriter::supportedImageFormats().contains("webp"))
            QTest::newRow("WebP 800 x 600") << QStringLiteral("web.webp")
                                            << encoded(uprightDesign(QSize(800, 600)), "WEBP", 95) << Colours;
    }

    void storedCopiesAreTheUprightCentredSquare()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, photo);
        QFETCH(Palette, palette);

        const QString path = writePhoto(name, photo);
        QVERIFY(!path.isEmpty());
        const QDateTime taken(QDate(2021, 5, 5), QTime(10, 0));
        QVERIFY(setModified(path, taken));
        const QStringList besidePhoto = folderState(QFileInfo(path).path());

        FamilyAlbum album(freshFolder(), m_heif);
        const AddResult result = album.add(path);
        QCOMPARE(result.outcome, AddResult::Added);
        QCOMPARE(result.refusal, Refusal::None);
        QCOMPARE(result.file, path);
        QCOMPARE(album.pictures(), QStringList{result.id});

        for (const StoredFile &file : storedFiles(album, result.id)) {
            const QString wrong = notTheSquare(file.path, file.side, palette);
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        }
        // Those four and nothing else, in a folder for the user alone.
        QCOMPARE(QDir(album.folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 4);
#ifdef Q_OS_UNIX
        const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                                | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                                | QFileDevice::WriteOther | QFileDevice::ExeOther;
        QCOMPARE(QFileInfo(album.folder()).permissions() & others, QFileDevice::Permissions());
#endif
        // The photo was only read.
        QCOMPARE(readAll(path), photo);
        QCOMPARE(QFileInfo(path).lastModified(), taken);
        QCOMPARE(folderState(QFileInfo(path).path()), besidePhoto);
    }

    void nothingButPixelsIsKept_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("photo");
        QTest::addColumn<QList<QByteArray>>("personal");

        // The camera photo again, with a colour profile as phones write.
        QImage stored = storedForOrientation(uprightDesign(QSize(1200, 1600)), 6);
        stored.setColorSpace(QColorSpace::DisplayP3);
        const QByteArray jpeg =
            withSegments(encoded(stored, "JPEG"), exifSegment(Exif{6, "TanapikoTestCam", "TT-1", true})
                                                      + commentSegment("at grandma's, Kamakura"));
        QTest::newRow("JPEG with EXIF, GPS, camera, comment, ICC profile")
            << QStringLiteral("IMG_0002.JPG") << jpeg
            << QList<QByteArray>{"Exif", "TanapikoTestCam", "TT-1", "Kamakura", "ICC_PROFILE"};

        QImage png = uprightDesign(QSize(800, 600));
        png.setColorSpace(QColorSpace::DisplayP3);
        png.setText(QStringLiteral("Location"), QStringLiteral("Kamakura"));
        png.setText(QStringLiteral("Author"), QStringLiteral("Grandma"));
        QTest::newRow("PNG with text and a colour profile")
            << QStringLiteral("scan.png") << encoded(png, "PNG") << QList<QByteArray>{"Kamakura", "Grandma", "Location"};
    }

    void nothingButPixelsIsKept()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, photo);
        QFETCH(QList<QByteArray>, personal);
        for (const QByteArray &text : personal) // else the test would prove nothing
            QVERIFY2(photo.contains(text), text.constData());

        FamilyAlbum album(freshFolder(), m_heif);
        const AddResult result = album.add(writePhoto(name, photo));
        QCOMPARE(result.outcome, AddResult::Added);
        for (const StoredFile &file : storedFiles(album, result.id)) {
            const QByteArray stored = readAll(file.path);
            const QString beyond = markersBeyondPixels(stored);
            QVERIFY2(beyond.isEmpty(), qPrintable(file.path + QStringLiteral(": ") + beyond));
            for (const QByteArray &text : personal)
                QVERIFY2(!stored.contains(text), qPrintable(file.path + QStringLiteral(" holds ") + text));
        }
    }

    // The profile is dropped, so the colours must be turned into sRGB
    // first, turned upright or not.
    void coloursAreKeptInSrgb_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("size");
        QTest::newRow("upright, smaller than the 3x copy") << 1 << QSize(500, 400);
        QTest::newRow("EXIF orientation 6, larger than the 3x copy") << 6 << QSize(1600, 1200);
    }

    void coloursAreKeptInSrgb()
    {
        QFETCH(int, orientation);
        QFETCH(QSize, size);
        const QColor inP3(200, 120, 60);
        QImage image(size, QImage::Format_RGB32);
        image.fill(inP3);
        image.setColorSpace(QColorSpace::DisplayP3);
        const QRgb expected =
            QColorSpace(QColorSpace::DisplayP3).transformationToColorSpace(QColorSpace::SRgb).map(inP3.rgb());
        QVERIFY2(!closeTo(expected, inP3.rgb(), 8), "the colour must look different in sRGB");

        FamilyAlbum album(freshFolder(), m_heif);
        const QByteArray photo = withSegments(encoded(image, "JPEG", 98), exifSegment(Exif{orientation, {}, {}, false}));
        const AddResult result = album.add(writePhoto(QStringLiteral("p3.jpg"), photo));
        QCOMPARE(result.outcome, AddResult::Added);
        const QImage stored(album.pictureFile(result.id));
        QVERIFY(!stored.colorSpace().isValid() || stored.colorSpace() == QColorSpace(QColorSpace::SRgb));
        const QRgb found = stored.pixel(189, 189);
        QVERIFY2(closeTo(found, expected, 6), qPrintable(colourName(found) + QStringLiteral(" is not ") + colourName(expected)));
    }

    // A phone's HEIC (or AVIF) is kept as any photo: turned upright by the
    // file's own transform (its EXIF orientation, the same, is not applied
    // again), its centred square, with nothing of the phone's metadata.
    void heifPhotosAreKeptUprightAndBare_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<bool>("seeThrough");
        QTest::newRow("HEIC 1200 x 1600, turned a quarter clockwise, EXIF, XMP, P3")
            << int(heif_compression_HEVC) << QSize(1200, 1600) << 6 << false;
        QTest::newRow("HEIC 1000 x 760, turned half round") << int(heif_compression_HEVC) << QSize(1000, 760) << 3 << false;
        QTest::newRow("HEIC 760 x 1000, mirrored") << int(heif_compression_HEVC) << QSize(760, 1000) << 2 << false;
        QTest::newRow("HEIC 800 x 600, upright, see-through") << int(heif_compression_HEVC) << QSize(800, 600) << 1 << true;
        QTest::newRow("AVIF 900 x 1200, turned a quarter counter-clockwise")
            << int(heif_compression_AV1) << QSize(900, 1200) << 8 << false;
    }

    void heifPhotosAreKeptUprightAndBare()
    {
        QFETCH(int, format);
        QFETCH(QSize, size);
        QFETCH(int, orientation);
        QFETCH(bool, seeThrough);
        if (!canEncode(heif_compression_format(format)))
            QSKIP("this machine's libheif has no encoder for the format, so no such photo can be made here");
        const Palette palette = seeThrough ? SeeThrough : Colours;
        const QByteArray photo =
            heifPhoto(uprightDesign(size, palette), {heif_compression_format(format), orientation, true, seeThrough});
        QVERIFY(!photo.isEmpty());
        for (const QByteArray &text : HeifPersonal) // else the test would prove nothing
            QVERIFY2(photo.contains(text), text.constData());

        FamilyAlbum album(freshFolder(), m_heif);
        const AddResult result = album.add(writePhoto(QStringLiteral("IMG_0007.HEIC"), photo));
        QCOMPARE(result.outcome, AddResult::Added);
        for (const StoredFile &file : storedFiles(album, result.id)) {
            const QString wrong = notTheSquare(file.path, file.side, palette);
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
            const QByteArray stored = readAll(file.path);
            const QString beyond = markersBeyondPixels(stored);
            QVERIFY2(beyond.isEmpty(), qPrintable(file.path + QStringLiteral(": ") + beyond));
            for (const QByteArray &text : HeifPersonal)
                QVERIFY2(!stored.contains(text), qPrintable(file.path + QStringLiteral(" holds ") + text));
        }
    }

    // A HEIC the game cannot use is refused with its reason, and nothing
    // is written.
    void heifRefusals_data()
    {
        QTest::addColumn<QByteArray>("photo");
        QTest::addColumn<Refusal>("refusal");
        if (!canEncode(heif_compression_HEVC))
            return;
        const QByteArray heic = heifPhoto(uprightDesign(QSize(800, 600)), {heif_compression_HEVC, 6, false, false});
        QTest::newRow("HEIC cut short") << heic.left(heic.size() * 2 / 3) << Refusal::Corrupt;
        QTest::newRow("HEIC cut within its headers") << heic.left(300) << Refusal::Corrupt;
        QTest::newRow("HEIC declaring 20000 x 20000") << heifClaiming(heic, 20000, 20000) << Refusal::TooLarge;
        QTest::newRow("HEIC 500 x 300") << heifPhoto(uprightDesign(QSize(500, 300)), {}) << Refusal::TooSmall;
        // A picture item in a codec libheif does not know is no picture to it.
        QByteArray unknownCodec = heic;
        unknownCodec.replace("hvc1", "xvc9");
        QTest::newRow("HEIF whose picture is in an unknown codec") << unknownCodec << Refusal::Corrupt;
    }

    void heifRefusals()
    {
        if (!canEncode(heif_compression_HEVC))
            QSKIP("this machine's libheif has no HEVC encoder, so no HEIC can be made here");
        QFETCH(QByteArray, photo);
        QFETCH(Refusal, refusal);
        QVERIFY(!photo.isEmpty());
        const QString albumFolder = freshFolder();
        FamilyAlbum album(albumFolder, m_heif);
        const AddResult result = album.add(writePhoto(QStringLiteral("IMG_0008.HEIC"), photo));
        QCOMPARE(result.outcome, AddResult::Refused);
        QCOMPARE(result.refusal, refusal);
        QVERIFY2(!QFileInfo::exists(albumFolder), "a refusal made the album's folder");
    }

    // Without the HEIF reader beside the program, a phone's photo is one
    // the game cannot read, told as such; nothing is written. With it back,
    // the same photo goes in.
    void heifWithoutItsReaderIsRefusedAsUnreadable()
    {
        if (!canEncode(heif_compression_HEVC))
            QSKIP("this machine's libheif has no HEVC encoder, so no HEIC can be made here");
        const QString photo =
            writePhoto(QStringLiteral("IMG_0009.HEIC"), heifPhoto(uprightDesign(QSize(800, 600)), {}));
        QVERIFY(!photo.isEmpty());
        const QString albumFolder = freshFolder();
        {
            const QString elsewhere = freshFolder(); // a program folder without plugins/
            QVERIFY(QDir().mkpath(elsewhere));
            FamilyAlbum album(albumFolder, HeifReader(elsewhere + QStringLiteral("/plugins")));
            const AddResult result = album.add(photo);
            QCOMPARE(result.outcome, AddResult::Refused);
            QCOMPARE(result.refusal, Refusal::UnsupportedType);
            QVERIFY2(!QFileInfo::exists(albumFolder), "a refusal made the album's folder");
        }
        FamilyAlbum album(albumFolder, m_heif);
        QCOMPARE(album.add(photo).outcome, AddResult::Added);
    }

    // A CMYK JPEG is one picture to the whole game: put in place of a
    // puzzle picture, the game's loader shows the colours the album keeps
    // of it, large as it is (decoded whole, it would take 17 MB).
    void cmykIsReadAlikeByTheGameAndTheAlbum()
    {
        const QSize size(2400, 1800);
        const QString path = writePhoto(QStringLiteral("print.jpg"), cmykJpeg(uprightDesign(size)));
        platform::Picture picture;
        try {
            picture = platform::loadPicture(path);
        } catch (const platform::RuntimeError &error) {
            QFAIL(qPrintable(QStringLiteral("the game's loader refused it: %1").arg(error.number())));
        }
        QCOMPARE(picture.pixelWidth(), size.width());
        QCOMPARE(picture.pixelHeight(), size.height());
        const QImage shown = picture.scaledTo(size / 2);
        QCOMPARE(shown.size(), size / 2);
        const QRect square(150, 0, 900, 900); // the design's centred square
        const QPointF samples[] = {{0.5, 0.04}, {0.04, 0.5}, {0.5, 0.5}, {0.9, 0.9}};

        FamilyAlbum album(freshFolder(), m_heif);
        const AddResult result = album.add(path);
        QCOMPARE(result.outcome, AddResult::Added);
        const QImage kept(album.pictureFile(result.id));
        for (const QPointF &at : samples) {
            const QRgb inGame = shown.pixel(square.left() + int(at.x() * square.width()), int(at.y() * square.height()));
            const QRgb inAlbum = kept.pixel(int(at.x() * kept.width()), int(at.y() * kept.height()));
            QVERIFY2(closeTo(inGame, inAlbum, 12), qPrintable(colourName(inGame) + QStringLiteral(" in the game, ")
                                                               + colourName(inAlbum) + QStringLiteral(" in the album")));
        }
        QVERIFY2(closeTo(shown.pixel(square.center()), Colours.body), qPrintable(colourName(shown.pixel(square.center()))));
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<qint64>("size"); // of a sparse file
        QTest::addColumn<Refusal>("refusal");

        auto file = [](const char *tag, const char *name, const QByteArray &content, Refusal refusal) {
            QTest::newRow(tag) << QString::fromUtf8(name) << content << Setup::Content << qint64(0) << refusal;
        };
        auto special = [](const char *tag, Setup setup, qint64 size, Refusal refusal) {
            QTest::newRow(tag) << QStringLiteral("IMG_0003.JPG") << QByteArray() << setup << size << refusal;
        };
        const QByteArray small = encoded(uprightDesign(QSize(400, 400)), "JPEG");

        // Not a picture at all.
        file("text file named .jpg", "photo.jpg", QStringLiteral("これは写真ではありません\n").toUtf8(), Refusal::NotAPicture);
        file("empty file", "empty.jpg", {}, Refusal::NotAPicture);
        file("a video (ISO media, not an image brand)", "movie.mp4",
             isoMediaFile("isom", {"isom", "iso2", "avc1", "mp41"}), Refusal::NotAPicture);
        // HEIC and AVIF are read: these say they are and hold no picture.
        file("HEIC brand, no picture", "IMG_0004.HEIC", isoMediaFile("heic", {"mif1", "heic"}), Refusal::Corrupt);
        file("HEIF naming heic only among its brands, no picture", "IMG_0005.HEIF",
             isoMediaFile("mif1", {"mif1", "heix"}), Refusal::Corrupt);
        file("AVIF brand, no picture", "photo.avif", isoMediaFile("avif", {"avif", "mif1", "miaf"}), Refusal::Corrupt);
        // Pictures the game cannot read.
        file("TIFF", "scan.tif", QByteArray("II*\0", 4) + QByteArray(4000, '\x11'), Refusal::UnsupportedType);
        // Cut short or broken.
        file("JPEG cut short", "cut.jpg", cutInPictureData(m_cameraPhoto), Refusal::Corrupt);
        file("JPEG cut short, end marker appended", "cut-closed.jpg",
             cutInPictureData(m_cameraPhoto) + QByteArray("\xFF\xD9", 2), Refusal::Corrupt);
        file("JPEG declaring more than its data holds", "more.jpg", jpegClaiming(small, 2000, 2000), Refusal::Corrupt);
        file("JPEG header only, 400 x 400", "header.jpg", jpegHeadersOnly(small), Refusal::Corrupt);
        file("PNG cut short", "cut.png", encoded(uprightDesign(QSize(600, 600)), "PNG").chopped(2000), Refusal::Corrupt);
        const QByteArray bmp = encoded(uprightDesign(QSize(600, 600)), "BMP");
        file("BMP cut short", "cut.bmp", bmp.left(bmp.size() / 2), Refusal::Corrupt);
        const QByteArray drawing = gif(uprightDesign(QSize(600, 600)), Colours);
        file("GIF cut short", "cut.gif", drawing.left(drawing.size() / 2), Refusal::Corrupt);
        // Too large to decode: refused from the header.
        file("JPEG header declaring 30000 x 30000", "huge.jpg", jpegHeadersOnly(jpegClaiming(small, 30000, 30000)),
             Refusal::TooLarge);
        file("PNG header declaring 30000 x 30000", "huge.png", pngClaiming(30000, 30000), Refusal::TooLarge);
        file("PNG declaring 5000 x 4000 (decoded whole)", "big.png", pngClaiming(5000, 4000), Refusal::TooLarge);
        // Under 100 million pixels, but progressive: its coefficients alone
        // would take some 240 MB.
        file("progressive JPEG declaring 9000 x 9000", "deep.jpg",
             jpegClaiming(encoded(uprightDesign(QSize(400, 400)), "JPEG", 92, true), 9000, 9000), Refusal::TooLarge);
        // Too small for the board.
        file("tiny JPEG 200 x 150", "tiny.jpg", encoded(uprightDesign(QSize(200, 150)), "JPEG"), Refusal::TooSmall);
        file("PNG 377 x 1000", "narrow.png", encoded(uprightDesign(QSize(377, 1000)), "PNG"), Refusal::TooSmall);
        file("JPEG 1000 x 377, turned upright by EXIF", "narrow.jpg",
             withSegments(encoded(uprightDesign(QSize(1000, 377)), "JPEG"), exifSegment(Exif{6, {}, {}, false})),
             Refusal::TooSmall);
        // Not a file to read.
        special("folder", Setup::Folder, 0, Refusal::NotAFile);
#ifdef Q_OS_UNIX
        special("FIFO", Setup::Fifo, 0, Refusal::NotAFile);
        special("device", Setup::Device, 0, Refusal::NotAFile);
        special("link to nothing", Setup::DanglingLink, 0, Refusal::Vanished);
#endif
        special("gone before it was read", Setup::Missing, 0, Refusal::Vanished);
        special("over 50 MB", Setup::Sparse, album::rules::MaxFileBytes + 1, Refusal::FileTooBig);
        special("50 MB exactly, read and found no picture", Setup::Sparse, album::rules::MaxFileBytes,
                Refusal::NotAPicture);
    }

    void refusals()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(Setup, setup);
        QFETCH(qint64, size);
        QFETCH(Refusal, refusal);

        const QString folder = freshFolder();
        QVERIFY(QDir().mkpath(folder));
        QString path = QDir(folder).filePath(name);
        switch (setup) {
        case Setup::Content:
            QVERIFY(writeFile(path, content));
            break;
        case Setup::Folder:
            QVERIFY(QDir().mkpath(path));
            break;
        case Setup::Fifo:
#ifdef Q_OS_UNIX
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
#endif
            break;
        case Setup::Device:
            path = QStringLiteral("/dev/null");
            break;
        case Setup::Missing:
            break;
        case Setup::DanglingLink:
            QVERIFY(QFile::link(QDir(folder).filePath(QStringLiteral("moved away.jpg")), path));
            break;
        case Setup::Sparse: {
            QFile sparse(path);
            QVERIFY(sparse.open(QIODevice::WriteOnly) && sparse.resize(size));
            break;
        }
        }

        const QString albumFolder = freshFolder();
        FamilyAlbum fresh(albumFolder, m_heif);
        const AddResult result = fresh.add(path);
        QCOMPARE(result.outcome, AddResult::Refused);
        QCOMPARE(result.refusal, refusal);
        QCOMPARE(result.file, path);
        QVERIFY(result.id.isEmpty());
        QVERIFY2(!QFileInfo::exists(albumFolder), "a refusal made the album's folder");

        const QStringList before = folderState(m_sharedAlbum);
        FamilyAlbum shared(m_sharedAlbum, m_heif);
        QCOMPARE(shared.add(path).refusal, refusal);
        QCOMPARE(folderState(m_sharedAlbum), before);
    }

    void refusalTexts()
    {
        QCOMPARE(album::refusalText(Refusal::None), QString());
        QSet<QString> texts;
        for (const Refusal refusal :
             {Refusal::NotAFile, Refusal::Vanished, Refusal::FileTooBig, Refusal::NotAPicture, Refusal::UnsupportedType,
              Refusal::Corrupt, Refusal::TooLarge, Refusal::TooSmall, Refusal::AlbumFull, Refusal::CannotStore}) {
            const QString text = album::refusalText(refusal);
            QVERIFY2(!text.isEmpty() && !text.contains(QLatin1Char('%')), qPrintable(text));
            texts.insert(text);
        }
        QCOMPARE(texts.size(), 10); // each reason its own sentence
        // The numbers a parent needs, from the rules.
        QVERIFY(album::refusalText(Refusal::TooSmall).contains(QStringLiteral("378")));
        QVERIFY(album::refusalText(Refusal::FileTooBig).contains(QStringLiteral("50")));
        QVERIFY(album::refusalText(Refusal::AlbumFull).contains(QStringLiteral("60")));
        // Phones' HEIC photos are read: no longer named among what is not.
        QVERIFY(!album::refusalText(Refusal::UnsupportedType).contains(QStringLiteral("HEIC")));
    }

    void samePhotoIsKeptOnce()
    {
        const QString a = writePhoto(QStringLiteral("a.jpg"), smallPhoto(1));
        const QString copyOfA = writePhoto(QStringLiteral("copy of a.jpg"), smallPhoto(1));
        const QString b = writePhoto(QStringLiteral("b.jpg"), smallPhoto(2));
        FamilyAlbum album(freshFolder(), m_heif);

        const AddResult first = album.add(a);
        QCOMPARE(first.outcome, AddResult::Added);
        const QStringList once = folderState(album.folder());
        QCOMPARE(once.size(), 4);
        for (const QString &again : {a, copyOfA}) {
            const AddResult result = album.add(again);
            QCOMPARE(result.outcome, AddResult::AlreadyThere);
            QCOMPARE(result.refusal, Refusal::None);
            QCOMPARE(result.id, first.id);
        }
#ifdef Q_OS_UNIX
        const QString link = QDir(freshFolder()).filePath(QStringLiteral("link.jpg"));
        QVERIFY(QDir().mkpath(QFileInfo(link).path()) && QFile::link(a, link));
        QCOMPARE(album.add(link).outcome, AddResult::AlreadyThere);
#endif
        QCOMPARE(folderState(album.folder()), once);

        // In one go, the second of two alike is found as well.
        const std::vector<AddResult> results = album.add(QStringList{b, b, a});
        QCOMPARE(results.size(), size_t(3));
        QCOMPARE(results[0].outcome, AddResult::Added);
        QCOMPARE(results[1].outcome, AddResult::AlreadyThere);
        QCOMPARE(results[1].id, results[0].id);
        QCOMPARE(results[2].outcome, AddResult::AlreadyThere);
        QCOMPARE(results[2].id, first.id);
        QCOMPARE(album.pictures(), (QStringList{first.id, results[0].id}));
        QCOMPARE(QDir(album.folder()).entryList(QDir::Files).size(), 8);
    }

    void removeDeletesEveryFile()
    {
        const QString a = writePhoto(QStringLiteral("a.jpg"), smallPhoto(3));
        const QString b = writePhoto(QStringLiteral("b.jpg"), smallPhoto(4));
        FamilyAlbum album(freshFolder(), m_heif);
        const QString idA = album.add(a).id;
        const QString idB = album.add(b).id;
        QCOMPARE(album.pictures(), (QStringList{idA, idB}));

        QVERIFY(album.remove(idA));
        for (const StoredFile &file : storedFiles(album, idA))
            QVERIFY2(!QFileInfo::exists(file.path), qPrintable(file.path));
        for (const StoredFile &file : storedFiles(album, idB))
            QVERIFY2(QFileInfo::exists(file.path), qPrintable(file.path));
        QCOMPARE(QDir(album.folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 4);
        QCOMPARE(album.pictures(), QStringList{idB});

        // Nothing more to remove, and nothing outside the album's names.
        QVERIFY(!album.remove(idA));
        QVERIFY(!album.remove(QStringLiteral("../") + idB));
        QVERIFY(!album.remove(QString()));
        QCOMPARE(album.pictures(), QStringList{idB});
        QVERIFY(album.pictureFile(QStringLiteral("../../re.ken")).isEmpty());

        // Added again, it comes after what is there.
        const AddResult again = album.add(a);
        QCOMPARE(again.outcome, AddResult::Added);
        QVERIFY(again.id != idA);
        QCOMPARE(album.pictures(), (QStringList{idB, again.id}));
    }

    void persistsAcrossRuns()
    {
        const QString folder = freshFolder();
        QStringList added;
        {
            FamilyAlbum first(folder, m_heif);
            for (int n = 10; n < 14; ++n)
                added << first.add(writePhoto(QStringLiteral("p%1.jpg").arg(n), smallPhoto(n))).id;
        }
        QVERIFY(!added.contains(QString()));
        FamilyAlbum second(folder, m_heif);
        QCOMPARE(second.pictures(), added);
        QVERIFY(QFileInfo::exists(second.pictureFile(added[2])));

        QVERIFY(second.remove(added[1]));
        const QString later = second.add(writePhoto(QStringLiteral("later.jpg"), smallPhoto(14))).id;
        QCOMPARE(FamilyAlbum(folder).pictures(), (QStringList{added[0], added[2], added[3], later}));
    }

    void fullAlbumRefusesTheRest()
    {
        QStringList photos;
        for (int n = 0; n < FamilyAlbum::MaxPictures + 2; ++n)
            photos << writePhoto(QStringLiteral("family %1.jpg").arg(n), smallPhoto(100 + n));
        FamilyAlbum album(freshFolder(), m_heif);

        const std::vector<AddResult> most = album.add(photos.mid(0, FamilyAlbum::MaxPictures - 2));
        for (const AddResult &result : most)
            QCOMPARE(result.outcome, AddResult::Added);
        // Four more in one go: two fit.
        const std::vector<AddResult> rest = album.add(photos.mid(FamilyAlbum::MaxPictures - 2));
        QCOMPARE(rest.size(), size_t(4));
        QCOMPARE(rest[0].outcome, AddResult::Added);
        QCOMPARE(rest[1].outcome, AddResult::Added);
        for (int i = 2; i < 4; ++i) {
            QCOMPARE(rest[i].outcome, AddResult::Refused);
            QCOMPARE(rest[i].refusal, Refusal::AlbumFull);
            QCOMPARE(rest[i].file, photos[FamilyAlbum::MaxPictures + i - 2]);
        }
        QCOMPARE(album.pictures().size(), FamilyAlbum::MaxPictures);

        // Full: refused unread, whatever the photo, and nothing written.
        const QStringList full = folderState(album.folder());
        QCOMPARE(full.size(), 4 * FamilyAlbum::MaxPictures);
        QCOMPARE(album.add(photos.last()).refusal, Refusal::AlbumFull);
        QCOMPARE(album.add(photos.first()).refusal, Refusal::AlbumFull);
        QCOMPARE(album.add(m_root.path()).refusal, Refusal::AlbumFull);
        QCOMPARE(folderState(album.folder()), full);

        QVERIFY(album.remove(album.pictures().first()));
        QCOMPARE(album.add(photos.last()).outcome, AddResult::Added);
    }

    // A crash part-way through an add leaves files that are never listed;
    // the next add clears them, and leaves what is not the album's alone.
    void leftoversOfAnUnfinishedAddAreCleaned()
    {
        FamilyAlbum album(freshFolder(), m_heif);
        const QString first = album.add(writePhoto(QStringLiteral("a.jpg"), smallPhoto(20))).id;
        const QDir folder(album.folder());
        const QString half = QStringLiteral("0002-0123456789abcdef");
        const QStringList leftovers = {half + QStringLiteral(".jpg"), half + QStringLiteral("@2x.jpg"),
                                       half + QStringLiteral("@3x.jpg.Xb3kQz"), first + QStringLiteral("-thumb.jpg.a1B2c3")};
        for (const QString &name : leftovers)
            QVERIFY(writeFile(folder.filePath(name), "half written"));
        QVERIFY(writeFile(folder.filePath(QStringLiteral("notes.txt")), "ours"));
        QCOMPARE(album.pictures(), QStringList{first});

        const AddResult next = album.add(writePhoto(QStringLiteral("b.jpg"), smallPhoto(21)));
        QCOMPARE(next.outcome, AddResult::Added);
        QVERIFY2(next.id.startsWith(QStringLiteral("0002-")), qPrintable(next.id));
        for (const QString &name : leftovers)
            QVERIFY2(!folder.exists(name), qPrintable(name));
        QVERIFY(folder.exists(QStringLiteral("notes.txt")));
        QCOMPARE(folder.entryList(QDir::Files).size(), 9);
        QCOMPARE(album.pictures(), (QStringList{first, next.id}));
    }

    void damagedPictureStaysListedAndRemovable()
    {
        FamilyAlbum album(freshFolder(), m_heif);
        const QString id = album.add(writePhoto(QStringLiteral("a.jpg"), smallPhoto(30))).id;
        QVERIFY(writeFile(album.pictureFile(id), "no longer a picture"));
        QFile thumbnail(album.thumbnailFile(id));
        QVERIFY(thumbnail.open(QIODevice::ReadWrite) && thumbnail.resize(thumbnail.size() / 2));
        thumbnail.close();

        QCOMPARE(FamilyAlbum(album.folder()).pictures(), QStringList{id});
        // What the game does with it: the unreadable picture's error.
        QVERIFY_THROWS_EXCEPTION(platform::RuntimeError, platform::loadPicture(album.pictureFile(id)));

        QVERIFY(album.remove(id));
        QVERIFY(album.pictures().isEmpty());
        QCOMPARE(QDir(album.folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }

    void cannotStoreChangesNothing()
    {
        const QString blocker = writePhoto(QStringLiteral("a file, not a folder"), "data");
        FamilyAlbum album(QDir(blocker).filePath(QStringLiteral("family")), m_heif);
        const AddResult result = album.add(writePhoto(QStringLiteral("a.jpg"), smallPhoto(40)));
        QCOMPARE(result.outcome, AddResult::Refused);
        QCOMPARE(result.refusal, Refusal::CannotStore);
        QVERIFY(result.id.isEmpty());
        QCOMPARE(readAll(blocker), QByteArray("data"));
        QVERIFY(album.pictures().isEmpty());
    }

    // A copy that cannot be written part-way through (here a folder stands
    // where it goes) takes the ones written before it away again.
    void storeFailingPartWayLeavesNothing_data()
    {
        QTest::addColumn<QString>("blocked");
        QTest::newRow("1x") << QStringLiteral(".jpg");
        QTest::newRow("2x") << QStringLiteral("@2x.jpg");
        QTest::newRow("3x") << QStringLiteral("@3x.jpg");
        QTest::newRow("thumbnail") << QStringLiteral("-thumb.jpg");
    }

    void storeFailingPartWayLeavesNothing()
    {
        QFETCH(QString, blocked);
        const QByteArray photo = smallPhoto(50);
        const QString id = QStringLiteral("0001-")
                           + QString::fromLatin1(QCryptographicHash::hash(photo, QCryptographicHash::Sha256).toHex().left(16));
        const QString folder = freshFolder();
        QVERIFY(QDir().mkpath(QDir(folder).filePath(id + blocked)));

        FamilyAlbum album(folder, m_heif);
        const AddResult result = album.add(writePhoto(QStringLiteral("a.jpg"), photo));
        QCOMPARE(result.outcome, AddResult::Refused);
        QCOMPARE(result.refusal, Refusal::CannotStore);
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{id + blocked});
        QVERIFY(album.pictures().isEmpty());

        // Once the way is clear, the same photo goes in under the same name.
        QVERIFY(QDir(QDir(folder).filePath(id + blocked)).removeRecursively());
        QCOMPARE(album.add(writePhoto(QStringLiteral("a.jpg"), photo)).id, id);
    }

    // The game reads a stored picture through its loader, which takes the
    // 2x and 3x copies only when they are exactly that and not older.
    void pictureLoaderTakesTheSharperCopies()
    {
        FamilyAlbum album(freshFolder(), m_heif);
        const QString id = album.add(writePhoto(QStringLiteral("IMG_0001.JPG"), m_cameraPhoto)).id;
        QVERIFY(!id.isEmpty());
        const platform::Picture picture = platform::loadPicture(album.pictureFile(id));
        QCOMPARE(picture.pixelWidth(), album::rules::BoardSide);
        QCOMPARE(picture.pixelHeight(), album::rules::BoardSide);
        const QRectF board(0, 0, album::rules::BoardSide, album::rules::BoardSide);
        for (const int density : {1, 2, 3}) {
            const platform::Picture::Pixels pixels = picture.pixelsFor(board, density);
            QCOMPARE(pixels.image.width(), album::rules::BoardSide * density);
            QCOMPARE(pixels.source.width(), album::rules::BoardSide * double(density));
            const QRgb top = pixels.image.pixel(pixels.image.width() / 2, pixels.image.height() / 50);
            QVERIFY2(closeTo(top, Colours.topBand), qPrintable(colourName(top)));
        }
    }

    // A camera photo is reduced while it is decoded: adding one never
    // holds it whole (4000 x 3000 at 4 bytes a pixel: 48 MB).
    void cameraPhotoIsNeverDecodedWhole()
    {
        const QString path = writePhoto(QStringLiteral("IMG_0001.JPG"), m_cameraPhoto);
        FamilyAlbum album(freshFolder(), m_heif);
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("AddressSanitizer keeps freed memory aside, so the peak counts every allocation");
#endif
        if (!resetPeakMemory())
            QSKIP("the peak memory cannot be started afresh here");
        const long before = peakMemoryKb();
        QCOMPARE(album.add(path).outcome, AddResult::Added);
        const long grownKb = peakMemoryKb() - before;
        qInfo("adding the photo took the peak up by %ld kB", grownKb);
        QVERIFY2(grownKb < 36 * 1024, qPrintable(QStringLiteral("%1 kB").arg(grownKb)));
    }
};

QTEST_MAIN(TestAlbum)
#include "tst_album.moc"
