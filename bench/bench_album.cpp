// How long a parent waits for a camera photo to become a puzzle picture
// (a 24-megapixel JPEG added to an empty album: read, checked, reduced
// while decoded, four copies written), and for a phone's 12-megapixel
// HEIC (decoded whole: libheif offers no reduction), and what listing a full album
// costs the game's start. Also the decoding alone, three ways, to show
// what reading the JPEG reduced saves.
#include "album/AlbumRules.h"
#include "album/FamilyAlbum.h"
#include "album/PhotoFile.h"
#include "album/PhotoReading.h"
#include "album/StoredCopies.h"
#include "jpeg/JpegReader.h"

#include <libheif/heif.h>

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {
// The HEIF reader lies in plugins/ beside the game, in the build tree.
const album::HeifReader &heifReader()
{
    // Made once, on the first call, and shared by every benchmark. TANAPIKO_BINARY_DIR is supplied
    // by the build.
    static const album::HeifReader reader(QStringLiteral(TANAPIKO_BINARY_DIR "/plugins"));
    return reader;
}
} // namespace

namespace {

QTemporaryDir &workFolder()
{
    // Every photo and album the benchmarks make lies inside this one temporary folder.
    // QTemporaryDir deletes the folder when it is destroyed at exit.
    static QTemporaryDir folder;
    return folder;
}

// 6000 x 4000 pixels of gradients and fine grain, about what a camera's
// JPEG holds (and about as large a file).
QByteArray cameraJpeg()
{
    QImage image(6000, 4000, QImage::Format_RGB32);
    // A xorshift generator with a fixed seed, so every run encodes the same grain and the JPEG
    // comes out the same.
    quint32 state = 2463534242u;
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            // Each channel is a slow gradient, one step every 23, 17 or 41 pixels, plus a grain of
            // 0 to 15, wrapped to a byte by & 255. At x = 46, for example, red is 2 plus the
            // grain.
            const int grain = int(state & 15);
            line[x] = qRgb((x / 23 + grain) & 255, (y / 17 + grain) & 255, ((x + y) / 41 + grain) & 255);
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(92);
    writer.write(image);
    return bytes;
}

const QByteArray &cameraBytes()
{
    // Encoded once on first use. Later calls return the same bytes.
    static const QByteArray bytes = cameraJpeg();
    return bytes;
}

const QString &cameraPhotoPath()
{
    // Written to disk on the first call only. main calls it before any timing starts.
    static const QString path = [] {
        const QString file = workFolder().filePath(QStringLiteral("IMG_0001.JPG"));
        QFile out(file);
        out.open(QIODevice::WriteOnly);
        out.write(cameraBytes());
        return file;
    }();
    return path;
}

void AddCameraPhoto(benchmark::State &state)
{
    const QString photo = cameraPhotoPath();
    int run = 0;
    // Each iteration adds to a new, empty folder: album-1, album-2 and so on. Naming the folder
    // and removing it afterwards are paused, so only the album's construction and the add are
    // timed.
    for (auto _ : state) {
        state.PauseTiming();
        const QString folder = workFolder().filePath(QStringLiteral("album-%1").arg(++run));
        state.ResumeTiming();
        const album::AddResult result = album::FamilyAlbum(folder, heifReader()).add(photo);
        state.PauseTiming();
        if (result.outcome != album::AddResult::Added)
            state.SkipWithError("the photo was not added");
        QDir(folder).removeRecursively();
        state.ResumeTiming();
    }
    // The photo's file size in megabytes, reported beside the time.
    state.counters["photo_MB"] = double(cameraBytes().size()) / (1024 * 1024);
}

// 4032 x 3024, what a phone takes, in HEVC as a phone writes it (the
// grain of the camera photo, quality 80), made once with libheif's own
// encoder; empty when this machine's libheif cannot write HEVC.
QByteArray phoneHeic()
{
    // Without an HEVC encoder, the empty array makes AddPhoneHeic skip.
    if (!heif_have_encoder_for_format(heif_compression_HEVC))
        return {};
    const int width = 4032, height = 3024;
    heif_context *context = heif_context_alloc();
    heif_encoder *encoder = nullptr;
    heif_context_get_encoder_for_format(context, heif_compression_HEVC, &encoder);
    heif_encoder_set_lossy_quality(encoder, 80);
    heif_encoder_set_parameter_string(encoder, "preset", "ultrafast");
    heif_image *image = nullptr;
    // The image is created first, then given one interleaved 8-bit RGB plane, whose rows are
    // stride bytes apart.
    heif_image_create(width, height, heif_colorspace_RGB, heif_chroma_interleaved_RGB, &image);
    heif_image_add_plane(image, heif_channel_interleaved, width, height, 8);
    int stride = 0;
    uint8_t *plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
    // The same generator, seed and gradients as cameraJpeg, so both photos carry the same kind of
    // detail.
    quint32 grainState = 2463534242u;
    for (int y = 0; y < height; ++y) {
        uint8_t *out = plane + qsizetype(y) * stride;
        for (int x = 0; x < width; ++x, out += 3) {
            grainState ^= grainState << 13;
            grainState ^= grainState >> 17;
            grainState ^= grainState << 5;
            const int grain = int(grainState & 15);
            out[0] = uint8_t((x / 23 + grain) & 255);
            out[1] = uint8_t((y / 17 + grain) & 255);
            out[2] = uint8_t(((x + y) / 41 + grain) & 255);
        }
    }
    heif_encoding_options *options = heif_encoding_options_alloc();
    // The orientation is stored as a transform in the file. The reader's shown size is therefore
    // 3024 x 4032, portrait.
    options->image_orientation = heif_orientation_rotate_90_cw; // held upright, as most are
    heif_context_encode_image(context, image, encoder, options, nullptr);
    heif_encoding_options_free(options);
    heif_image_release(image);
    heif_encoder_release(encoder);
    QByteArray bytes;
    heif_writer writer{};
    writer.writer_api_version = 1;
    // libheif hands the file over in chunks. The callback appends each chunk to the QByteArray
    // passed as userdata.
    writer.write = [](heif_context *, const void *data, size_t size, void *userdata) {
        static_cast<QByteArray *>(userdata)->append(static_cast<const char *>(data), qsizetype(size));
        return heif_error{heif_error_Ok, heif_suberror_Unspecified, "ok"};
    };
    heif_context_write(context, &writer, &bytes);
    heif_context_free(context);
    return bytes;
}

const QByteArray &heicBytes()
{
    static const QByteArray bytes = phoneHeic();
    return bytes;
}

void AddPhoneHeic(benchmark::State &state)
{
    if (heicBytes().isEmpty()) {
        state.SkipWithError("no HEVC encoder here to make the photo with");
        return;
    }
    // The photo is written once per benchmark run, before the loop, so the time spent writing it
    // is not measured.
    const QString photo = workFolder().filePath(QStringLiteral("IMG_0002.HEIC"));
    {
        QFile out(photo);
        out.open(QIODevice::WriteOnly);
        out.write(heicBytes());
    }
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString folder = workFolder().filePath(QStringLiteral("heic-album-%1").arg(++run));
        state.ResumeTiming();
        const album::AddResult result = album::FamilyAlbum(folder, heifReader()).add(photo);
        state.PauseTiming();
        if (result.outcome != album::AddResult::Added)
            state.SkipWithError("the photo was not added");
        QDir(folder).removeRecursively();
        state.ResumeTiming();
    }
    state.counters["photo_MB"] = double(heicBytes().size()) / (1024 * 1024);
}

// The add's steps one by one: where its time goes.
void AddStepReadAndHash(benchmark::State &state)
{
    // Reads the whole camera file and hashes it with SHA-256 on every iteration.
    for (auto _ : state) {
        const album::PhotoFile photo = album::readPhotoFile(cameraPhotoPath());
        benchmark::DoNotOptimize(QCryptographicHash::hash(photo.bytes, QCryptographicHash::Sha256));
    }
}

void AddStepUprightSquare(benchmark::State &state)
{
    // Decodes the square no smaller than the largest copy needs, which is the work readJpeg does
    // for the camera photo.
    for (auto _ : state)
        benchmark::DoNotOptimize(album::readUprightSquare(cameraBytes(), album::rules::LargestCopySide, heifReader()));
}

void AddStepWriteCopies(benchmark::State &state)
{
    // Decoded once, outside the loop, so only encoding and writing the four copies are timed. The
    // folder's creation and removal are paused.
    const QImage square = album::readUprightSquare(cameraBytes(), album::rules::LargestCopySide, heifReader()).image;
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString folder = workFolder().filePath(QStringLiteral("copies-%1").arg(++run));
        QDir().mkpath(folder);
        state.ResumeTiming();
        const std::optional<album::EncodedCopies> copies = album::encodeStoredCopies(square);
        if (!copies
            || album::writeStoredCopies(folder, QStringLiteral("0001-0123456789abcdef"), *copies)
                   != platform::FileProblem::None)
            state.SkipWithError("the copies were not written");
        state.PauseTiming();
        QDir(folder).removeRecursively();
        state.ResumeTiming();
    }
}

// A full album, 60 small photos, made once.
const QString &fullAlbum()
{
    static const QString folder = [] {
        const QString albumFolder = workFolder().filePath(QStringLiteral("full"));
        album::FamilyAlbum album(albumFolder, heifReader());
        // Fills the album to rules::MaxPictures, stopping the program if any add fails.
        for (int n = 0; n < album::rules::MaxPictures; ++n) {
            // Each its own: a block at its own place.
            QImage image(500, 400, QImage::Format_RGB32);
            image.fill(QColor(40, 90, 160));
            // Each photo's block starts 7 pixels further right than the last one's, so no two
            // photos are alike. The block ends at n * 7 + 39, which stays inside the 500-pixel
            // width for up to 66 pictures.
            for (int y = 0; y < 40; ++y)
                for (int x = 0; x < 40; ++x)
                    image.setPixel(n * 7 + x, y + 100, qRgb(230, 200, 40));
            const QString photo = workFolder().filePath(QStringLiteral("small-%1.jpg").arg(n));
            image.save(photo, "JPEG");
            if (album.add(photo).outcome != album::AddResult::Added)
                qFatal("small photo %d was not added", n);
        }
        return albumFolder;
    }();
    return folder;
}

void ListFullAlbum(benchmark::State &state)
{
    // Opens the already full album. Only the listing is timed, in microseconds.
    const album::FamilyAlbum album(fullAlbum());
    qsizetype listed = 0;
    for (auto _ : state) {
        const QStringList pictures = album.pictures();
        listed = pictures.size();
        benchmark::DoNotOptimize(listed);
    }
    // The check follows the loop, using the last listing's count.
    if (listed != album::rules::MaxPictures)
        state.SkipWithError(qPrintable(QStringLiteral("the album lists %1").arg(listed)));
}

// The camera photo's centred square as the album decodes it, and as Qt's
// reader would, with and without asking it for the reduced size.
enum class Decoder { Album, QtClipAndScale, QtClipOnly };

void DecodeSquare(benchmark::State &state, Decoder decoder)
{
    const QByteArray &bytes = cameraBytes();
    const int side = 4000;
    // The centred square of the 6000 x 4000 photo: (6000 - 4000) / 2 = 1000 pixels in from the
    // left.
    const QRect square(1000, 0, side, side);
    QSize decoded;
    for (auto _ : state) {
        QImage image;
        if (decoder == Decoder::Album) {
            jpeg::Request request;
            request.part = jpeg::Request::Part::CentredSquare;
            request.reduction = jpeg::reductionKeeping(side, album::rules::LargestCopySide);
            request.memoryLimit = album::rules::MaxJpegDecoderBytes;
            request.colourProfile = true;
            request.exif = true;
            image = jpeg::decode(bytes, request).image;
        } else {
            QBuffer buffer;
            buffer.setData(bytes);
            buffer.open(QIODevice::ReadOnly);
            QImageReader reader(&buffer, "jpeg");
            reader.setClipRect(square);
            if (decoder == Decoder::QtClipAndScale)
                reader.setScaledSize(QSize(side / 2, side / 2));
            image = reader.read();
        }
        decoded = image.size();
        benchmark::DoNotOptimize(image);
    }
    // The decoded width shows how large each way's result really was.
    state.counters["side"] = decoded.width();
}

} // namespace

// Ten iterations each, since one add or decode takes milliseconds.
BENCHMARK(AddCameraPhoto)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(AddPhoneHeic)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(AddStepReadAndHash)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(AddStepUprightSquare)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(AddStepWriteCopies)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(ListFullAlbum)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DecodeSquare, album_libjpeg_reduced, Decoder::Album)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(DecodeSquare, qt_reader_clip_and_scaled_size, Decoder::QtClipAndScale)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK_CAPTURE(DecodeSquare, qt_reader_clip_only, Decoder::QtClipOnly)->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char **argv)
{
    // The offscreen platform lets the benchmarks run without a display, unless a platform is set
    // already.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The camera photo and the full album are both made here, before benchmark timing begins.
    cameraPhotoPath(); // made before any timing
    fullAlbum();
    benchmark::Initialize(&argc, argv);
    // Any argument Google Benchmark does not recognise ends the program with status 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
