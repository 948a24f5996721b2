// The album among other files and other writers: photos whose names are
// not UTF-8, many albums adding to one folder at once (threads and
// processes), cleaning only what is its own, and the system's failures told
// in the game's own words.
#include "support/Files.h"
#include "support/PhotoFixtures.h"

#include "album/FamilyAlbum.h"
#include "platform/core/FileNames.h"
#include "platform/core/FileProblem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <latch>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using album::AddResult;
using album::FamilyAlbum;
using album::Refusal;
using platform::FileProblem;
using namespace photos;

Q_DECLARE_METATYPE(album::Refusal)

namespace {

// A photo that makes a puzzle, told apart from the others by its colour.
QByteArray photoNumber(int n)
{
    Palette palette = Colours;
    palette.body = QColor::fromHsv(n * 37 % 360, 200, 120 + n % 100).rgb();
    return encoded(uprightDesign(QSize(400, 400), palette), "JPEG");
}

// A file under a name of any bytes.
bool writeRaw(const QByteArray &path, const QByteArray &bytes)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool whole = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    return ::close(fd) == 0 && whole;
}

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

int orderOf(const QString &id)
{
    return id.section(QLatin1Char('-'), 0, 0).toInt();
}

// What is wrong with the album as one holding exactly `ids`, each once,
// under numbers of their own, with its four files at their sizes.
QString notExactly(const FamilyAlbum &album, const QSet<QString> &ids)
{
    const QStringList listed = album.pictures();
    if (QSet<QString>(listed.begin(), listed.end()) != ids || listed.size() != ids.size())
        return QStringLiteral("listed: ") + listed.join(QLatin1Char(' '));
    QSet<int> orders;
    for (const QString &id : listed) {
        orders.insert(orderOf(id));
        const QString board = album.pictureFile(id);
        const QString stem = board.chopped(4);
        const QList<QPair<QString, int>> files = {{board, album::rules::BoardSide},
                                                   {stem + QStringLiteral("@2x.jpg"), album::rules::Sharper2xSide},
                                                   {stem + QStringLiteral("@3x.jpg"), album::rules::Sharper3xSide},
                                                   {album.thumbnailFile(id), album::rules::ThumbnailSide}};
        for (const auto &[path, side] : files) {
            const QImage image(path);
            if (image.size() != QSize(side, side))
                return path + QStringLiteral(" is not a picture %1 square").arg(side);
        }
    }
    if (orders.size() != listed.size())
        return QStringLiteral("two pictures share a number: ") + listed.join(QLatin1Char(' '));
    const int files = int(QDir(album.folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size());
    if (files != 4 * listed.size())
        return QStringLiteral("%1 files for %2 pictures").arg(files).arg(listed.size());
    return {};
}

} // namespace

class TestAlbumFiles : public QObject {
    Q_OBJECT

    QTemporaryDir m_root;
    int m_made = 0;

    QString freshFolder()
    {
        const QString folder = m_root.filePath(QStringLiteral("folder-%1").arg(++m_made));
        QDir().mkpath(folder);
        return folder;
    }

private slots:
    void initTestCase() { QVERIFY(m_root.isValid()); }

    // A name is the bytes it is: each byte that is no UTF-8 comes back as
    // it was, and UTF-8 stays text.
    void namesKeepTheirBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("readable");
        const QString unknown(QChar::ReplacementCharacter);
        QTest::newRow("Latin-1 from an old camera card") << QByteArray("bad\xff\xfe" "bytes.jpg")
                                                         << QStringLiteral("bad") + unknown + unknown + QStringLiteral("bytes.jpg");
        // 写真 in Shift JIS: its second and third bytes happen to be UTF-8.
        QTest::newRow("Shift JIS") << QByteArray("\x8e\xca\x90\x5e.jpg")
                                   << unknown + QChar(0x0290) + QStringLiteral("^.jpg");
        QTest::newRow("UTF-8 Japanese and an emoji") << QStringLiteral("おばあちゃん🐱.jpg").toUtf8()
                                                     << QStringLiteral("おばあちゃん🐱.jpg");
        QTest::newRow("too long a form of '/'") << QByteArray("a\xc0\xaf" "b") << QStringLiteral("a") + unknown + unknown + QStringLiteral("b");
        QTest::newRow("a surrogate written in UTF-8") << QByteArray("\xed\xa0\x80.jpg")
                                                      << unknown + unknown + unknown + QStringLiteral(".jpg");
        QTest::newRow("cut in the middle of a character") << QByteArray("photo\xe3\x81")
                                                          << QStringLiteral("photo") + unknown + unknown;
    }
    void namesKeepTheirBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, readable);
        const QString name = platform::fileNameFromBytes(bytes);
        QCOMPARE(platform::fileNameBytes(name), bytes);
        QCOMPARE(platform::readableFileName(name), readable);
        // Built into a path and taken apart as Qt does, the name holds.
        const QString path = QDir(QStringLiteral("/photos")).filePath(name);
        QCOMPARE(platform::fileNameBytes(QFileInfo(path).fileName()), bytes);
    }

    // A photo whose name is not UTF-8 is read like any other, and what is
    // said of it names it readably.
    void photoNamedInOtherBytes_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<Refusal>("refusal");
        QTest::newRow("a photo") << photoNumber(1) << int(AddResult::Added) << Refusal::None;
        QTest::newRow("a text file") << QByteArray("no picture") << int(AddResult::Refused) << Refusal::NotAPicture;
    }
    void photoNamedInOtherBytes()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, outcome);
        QFETCH(Refusal, refusal);
        const QByteArray rawPath = QFile::encodeName(freshFolder()) + "/bad\xff\xfe" "bytes.jpg";
        QVERIFY(writeRaw(rawPath, content));

        FamilyAlbum album(freshFolder());
        const QString path = platform::fileNameFromBytes(rawPath);
        const AddResult result = album.add(path);
        QCOMPARE(int(result.outcome), outcome);
        QCOMPARE(result.refusal, refusal);
        QCOMPARE(result.file, path);
        QCOMPARE(platform::readableFileName(QFileInfo(result.file).fileName()),
                 QStringLiteral("bad\uFFFD\uFFFDbytes.jpg"));
        if (result.outcome == AddResult::Added)
            QCOMPARE(notExactly(album, {result.id}), QString());
    }

    // Many albums over one folder, adding at once (a dozen game starts,
    // each handed photos): every photo is kept once, under a number of its
    // own, and none is lost; the same photo from two of them is kept once.
    void manyAlbumsAddingAtOnce_data()
    {
        QTest::addColumn<bool>("processes");
        QTest::newRow("threads") << false;
        QTest::newRow("processes") << true;
    }
    void manyAlbumsAddingAtOnce()
    {
        QFETCH(bool, processes);
        constexpr int Adders = 12;
        const QString folder = QDir(freshFolder()).filePath(QStringLiteral("family"));
        QStringList photos;
        for (int n = 0; n < Adders; ++n) {
            photos << QDir(freshFolder()).filePath(QStringLiteral("photo %1.jpg").arg(n));
            QVERIFY(writeFile(photos.last(), photoNumber(200 + n)));
        }
        // Two more adders with photos already given to others.
        const QStringList again = {photos[3], photos[7]};
        const QStringList everyAdd = photos + again;

        std::vector<AddResult> results(size_t(everyAdd.size()));
        if (!processes) {
            std::latch start(everyAdd.size());
            std::vector<std::thread> adders;
            for (qsizetype i = 0; i < everyAdd.size(); ++i)
                adders.emplace_back([&, i] {
                    FamilyAlbum album(folder);
                    start.arrive_and_wait();
                    results[size_t(i)] = album.add(everyAdd[i]);
                });
            for (std::thread &adder : adders)
                adder.join();
        } else {
            // Each adder a process of its own (this program again, see
            // main()), all let go at once, each telling the id it got.
            std::vector<std::unique_ptr<QProcess>> adders;
            for (qsizetype i = 0; i < everyAdd.size(); ++i) {
                auto adder = std::make_unique<QProcess>();
                QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
                environment.insert(QStringLiteral("TANAPIKO_TEST_ADD_TO"), folder);
                environment.insert(QStringLiteral("TANAPIKO_TEST_PHOTO"), everyAdd[i]);
                adder->setProcessEnvironment(environment);
                adder->start(QCoreApplication::applicationFilePath(), {});
                QVERIFY(adder->waitForStarted());
                adders.push_back(std::move(adder));
            }
            for (const auto &adder : adders)
                adder->write("go\n");
            for (qsizetype i = 0; i < everyAdd.size(); ++i) {
                QProcess &adder = *adders[size_t(i)];
                QVERIFY(adder.waitForFinished(120000));
                QCOMPARE(adder.exitCode(), 0);
                const QList<QByteArray> fields = adder.readAllStandardOutput().trimmed().split(' ');
                QCOMPARE(fields.size(), 2);
                results[size_t(i)].outcome = AddResult::Outcome(fields[0].toInt());
                results[size_t(i)].id = QString::fromLatin1(fields[1]);
            }
        }

        QSet<QString> ids;
        for (int n = 0; n < Adders; ++n) {
            QVERIFY2(!results[size_t(n)].id.isEmpty(), qPrintable(everyAdd[n]));
            ids.insert(results[size_t(n)].id);
        }
        QCOMPARE(ids.size(), Adders);
        // The photo added twice: once added, once found there, one id.
        for (int i = 0; i < again.size(); ++i) {
            const AddResult &first = results[size_t(photos.indexOf(again[i]))];
            const AddResult &second = results[size_t(Adders + i)];
            QCOMPARE(first.id, second.id);
            QCOMPARE(QSet<int>({int(first.outcome), int(second.outcome)}),
                     QSet<int>({int(AddResult::Added), int(AddResult::AlreadyThere)}));
        }
        const FamilyAlbum album(folder);
        QCOMPARE(notExactly(album, ids), QString());
    }

    // Only what the album wrote itself is cleaned: a parent's backup of a
    // picture, a pipe, a link or a folder under a name like the album's stay.
    void cleansOnlyItsOwnFiles()
    {
        FamilyAlbum album(freshFolder());
        const QString photo = QDir(freshFolder()).filePath(QStringLiteral("a.jpg"));
        QVERIFY(writeFile(photo, photoNumber(1)));
        const QString id = album.add(photo).id;
        QVERIFY(!id.isEmpty());
        const QDir folder(album.folder());

        const QString parents = QDir(freshFolder()).filePath(QStringLiteral("grandma.jpg"));
        QVERIFY(writeFile(parents, "the parent's own"));
        const QStringList kept = {
            QStringLiteral("0009-eeeeeeeeeeeeeeee.jpg.bak"),   // a parent's backup
            id + QStringLiteral("-thumb.jpg.orig"),             // beside a listed picture
            QStringLiteral("0003-0123456789abcdef.jpg.part"),
            QStringLiteral("0003-0123456789ABCDEF.jpg"),       // not the album's own spelling
            QStringLiteral("notes.txt"),
            QStringLiteral("0005-0123456789abcdef.jpg"),       // a pipe
            QStringLiteral("0006-0123456789abcdef@2x.jpg"),    // a link to the parent's file
            QStringLiteral("0007-0123456789abcdef.jpg"),       // a folder
        };
        for (const QString &name : kept.mid(0, 5))
            QVERIFY(writeFile(folder.filePath(name), "kept"));
        QCOMPARE(::mkfifo(QFile::encodeName(folder.filePath(kept[5])).constData(), 0600), 0);
        QVERIFY(QFile::link(parents, folder.filePath(kept[6])));
        QVERIFY(folder.mkdir(kept[7]));
        const QStringList leftovers = {QStringLiteral("0002-0123456789abcdef.jpg"),
                                       QStringLiteral("0002-0123456789abcdef@3x.jpg.Xb3kQz")};
        for (const QString &name : leftovers)
            QVERIFY(writeFile(folder.filePath(name), "half written"));

        const QString next = QDir(freshFolder()).filePath(QStringLiteral("b.jpg"));
        QVERIFY(writeFile(next, photoNumber(2)));
        const AddResult added = album.add(next);
        QCOMPARE(added.outcome, AddResult::Added);
        QVERIFY(album.remove(added.id));

        for (const QString &name : kept)
            QVERIFY2(QFileInfo(folder.filePath(name)).exists() || QFileInfo(folder.filePath(name)).isSymLink(),
                     qPrintable(name));
        for (const QString &name : leftovers)
            QVERIFY2(!QFileInfo::exists(folder.filePath(name)), qPrintable(name));
        QCOMPARE(readAll(parents), QByteArray("the parent's own"));
        QCOMPARE(album.pictures(), QStringList{id});
    }

    // A disk that fills or turns read-only while a picture is stored: the
    // photo is refused with why, in the game's words, and no part of it stays.
    void failedStoreSaysWhy_data()
    {
        QTest::addColumn<int>("problem");
        QTest::newRow("disk full") << int(FileProblem::DiskFull);
        QTest::newRow("read-only disk") << int(FileProblem::ReadOnly);
    }
    void failedStoreSaysWhy()
    {
        QFETCH(int, problem);
        if (::geteuid() != 0)
            QSKIP("mounting a small disk needs root");
        const QString photo = QDir(freshFolder()).filePath(QStringLiteral("a.jpg"));
        QVERIFY(writeFile(photo, photoNumber(5)));
        const QString disk = freshFolder();
        const QByteArray mountPoint = QFile::encodeName(disk);
        if (::mount("tanapiko-album", mountPoint.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0700") != 0)
            QSKIP("cannot mount a small disk here");
        auto unmount = qScopeGuard([&] { ::umount2(mountPoint.constData(), MNT_DETACH); });
        const QString folder = QDir(disk).filePath(QStringLiteral("family"));
        QVERIFY(QDir().mkdir(folder));
        if (FileProblem(problem) == FileProblem::DiskFull) {
            QFile filler(QDir(disk).filePath(QStringLiteral("filler")));
            QVERIFY(filler.open(QIODevice::WriteOnly));
            const QByteArray block(1024, 'x');
            while (filler.write(block) == block.size() && filler.flush()) {
            }
        } else {
            QCOMPARE(::mount(nullptr, mountPoint.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
        }

        FamilyAlbum album(folder);
        const AddResult result = album.add(photo);
        QCOMPARE(result.outcome, AddResult::Refused);
        QCOMPARE(result.refusal, Refusal::CannotStore);
        QCOMPARE(int(result.problem), problem);
        const QString text = album::refusalText(result.refusal, result.problem);
        QVERIFY2(text.contains(platform::fileProblemText(result.problem)), qPrintable(text));
        QCOMPARE(entriesOf(folder), QStringList());
    }

    // A photo the parent may not read: said so, not taken for one moved away.
    void unreadablePhotoSaysWhy()
    {
        const QString folder = freshFolder();
        const QString photo = QDir(folder).filePath(QStringLiteral("a.jpg"));
        QVERIFY(writeFile(photo, photoNumber(6)));
        QCOMPARE(::chmod(QFile::encodeName(photo).constData(), 0), 0);
        auto readable = qScopeGuard([&] { ::chmod(QFile::encodeName(photo).constData(), 0644); });
        QCOMPARE(::chmod(QFile::encodeName(m_root.path()).constData(), 0755), 0);
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
        const QString albumFolder = QDir(folder).filePath(QStringLiteral("family"));
        int pipe[2];
        QCOMPARE(::pipe(pipe), 0);
        std::fflush(stdout);
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(pipe[0]);
            if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
                ::_exit(3);
            const AddResult result = FamilyAlbum(albumFolder).add(photo);
            const char answer[2] = {char('0' + int(result.refusal)), char('0' + int(result.problem))};
            ::_exit(::write(pipe[1], answer, 2) == 2 ? 0 : 4);
        }
        ::close(pipe[1]);
        char answer[2] = {};
        const bool told = ::read(pipe[0], answer, 2) == 2;
        ::close(pipe[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        QVERIFY(told);
        QCOMPARE(Refusal(answer[0] - '0'), Refusal::Vanished);
        QCOMPARE(FileProblem(answer[1] - '0'), FileProblem::NoPermission);
        const QString text = album::refusalText(Refusal::Vanished, FileProblem::NoPermission);
        QVERIFY(text.contains(platform::fileProblemText(FileProblem::NoPermission)));
        QCOMPARE(album::refusalText(Refusal::Vanished, FileProblem::Gone), album::refusalText(Refusal::Vanished));
        QVERIFY(text != album::refusalText(Refusal::Vanished));
    }
};

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    // One adder of manyAlbumsAddingAtOnce: adds its photo once told to go.
    if (qEnvironmentVariableIsSet("TANAPIKO_TEST_ADD_TO")) {
        QFile input;
        if (!input.open(stdin, QIODevice::ReadOnly) || input.readLine().isEmpty())
            return 1;
        const AddResult result = FamilyAlbum(qEnvironmentVariable("TANAPIKO_TEST_ADD_TO"))
                                     .add(qEnvironmentVariable("TANAPIKO_TEST_PHOTO"));
        std::printf("%d %s\n", int(result.outcome), qPrintable(result.id));
        return 0;
    }
    TestAlbumFiles test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_album_files.moc"
