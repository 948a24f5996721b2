// What is kept of the child's puzzle between runs: the grown-up's choices,
// read back sensibly whatever a hand has made of them, and a half-done
// puzzle, kept per picture, replaced in one step, read strictly, never
// through a linked folder; and the writer that keeps them aside.
#include "progress/HalfDonePuzzle.h"
#include "progress/PlayerChoices.h"
#include "progress/WriteBehind.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace progress;

namespace {

constexpr GridSizes Sizes{2, 10, 3, 5};

// Pictures 1 ... 7 and the family's "1234-00000000000000ab" are there.
const PlayablePuzzles Playable{Sizes, [](const PictureId &picture) {
                                   return (picture.builtIn >= 1 && picture.builtIn <= 7)
                                          || picture.family == QLatin1String("1234-00000000000000ab");
                               }};

HalfDonePuzzle puzzleOf(PictureId picture, int grid, PieceShape shape, float seed, int homeEvery)
{
    HalfDonePuzzle puzzle{picture, grid, shape, seed, {}, 0, grid * 97};
    for (int n = 1; n <= grid * grid; ++n)
        if (n % homeEvery == 0)
            puzzle.pieces.push_back({n, true, 0, 0});
    // Loose ones bottom to top, in an order of their own.
    for (int n = grid * grid; n >= 1; --n)
        if (n % homeEvery != 0)
            puzzle.pieces.push_back({n, false, 1.0 + (n * 397) % 5730 + 0.25, 1500.0 + (n * 131) % 4775 + 0.125});
    return puzzle;
}

const HalfDonePuzzle Small{{3, {}}, 2, PieceShape::Jigsaw, 31415.93f,
                           {{2, true, 0, 0}, {4, false, -120.5, 6274}, {1, false, 5730, 1500}, {3, false, 1, 1501.25}},
                           17, 754};

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.flush();
}

bool ageFile(const QString &path, int seconds)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite)
           && file.setFileTime(QDateTime::currentDateTime().addSecs(-seconds), QFileDevice::FileModificationTime);
}

// Every file under a folder, with its content, not following links: what
// a test compares before and after.
QMap<QString, QByteArray> contentsUnder(const QString &folder)
{
    QMap<QString, QByteArray> contents;
    for (const QString &name : QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        const QFileInfo entry(QDir(folder).filePath(name));
        contents.insert(name, entry.isSymLink() ? "-> " + QFile::encodeName(entry.symLinkTarget()) : contentOf(entry.filePath()));
    }
    return contents;
}

} // namespace

Q_DECLARE_METATYPE(HalfDonePuzzle)
Q_DECLARE_METATYPE(ChildPuzzleChoice)

class TestHalfDone : public QObject {
    Q_OBJECT

    QTemporaryDir m_settings;
    QTemporaryDir m_folder;
    const GameFiles m_files{m_folder.path()}; // the program's folder, written: re.ken lies there
    QString path(const char *name) const { return QDir(m_files.halfDoneFolder()).filePath(QLatin1String(name)); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_settings.isValid() && m_folder.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_settings.path()));
        QCoreApplication::setOrganizationName(QStringLiteral("tanapiko"));
        QCoreApplication::setApplicationName(QStringLiteral("tanapiko"));
    }
    void init()
    {
        QSettings().clear();
        // A link left by a test that failed goes, never what it points to.
        if (QFileInfo(m_files.halfDoneFolder()).isSymLink() || QFileInfo(m_files.halfDoneFolder()).isFile())
            QFile::remove(m_files.halfDoneFolder());
        QDir(m_files.halfDoneFolder()).removeRecursively();
    }

    // The file lies beside re.ken, in a folder of its own, one per picture.
    void folderBesideTheProgress()
    {
        QCOMPARE(m_files.halfDoneFolder(), QDir(m_folder.path()).filePath(QStringLiteral("half-done")));
        QCOMPARE(QFileInfo(halfDoneFile(m_files, {3, {}})).fileName(), QStringLiteral("picture-3.txt"));
        QCOMPARE(QFileInfo(halfDoneFile(m_files, {0, QStringLiteral("1234-00000000000000ab")})).fileName(),
                 QStringLiteral("family-1234-00000000000000ab.txt"));
        QCOMPARE(halfDoneFile(m_files, {0, QStringLiteral("../re.ken")}), QString());
        QCOMPARE(halfDoneFile(m_files, {0, {}}), QString());
    }

    void text()
    {
        QCOMPARE(halfDoneText(Small), QByteArray("tanapiko half-done puzzle\nversion 2\npicture 3\ngrid 2\nshape jigsaw\n"
                                                 "seed 31415.9297\nplayed 17\nclock 754\nhome 2\nloose 4 -120.5 6274\nloose 1 5730 1500\n"
                                                 "loose 3 1 1501.25\nend\n"));
    }

    // A file a game before this one kept reads as it did, played at 0; the
    // count may stand anywhere between the seed and the end.
    void olderAndOtherwiseOrdered_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("played");
        const QByteArray pieces = "home 2\nloose 4 -120.5 6274\nloose 1 5730 1500\nloose 3 1 1501.25\n";
        const QByteArray head = "tanapiko half-done puzzle\nversion %1\npicture 3\ngrid 2\nshape jigsaw\nseed 31415.9297\n";
        QTest::newRow("version 1") << QByteArray(head).replace("%1", "1") + pieces + "end\n" << 0;
        QTest::newRow("version 2 without the count") << QByteArray(head).replace("%1", "2") + pieces + "end\n" << 0;
        QTest::newRow("the count last") << QByteArray(head).replace("%1", "2") + pieces + "played 17\nend\n" << 17;
        QTest::newRow("the count among the pieces")
            << QByteArray(head).replace("%1", "2") + "home 2\nloose 4 -120.5 6274\nplayed 17\nloose 1 5730 1500\nloose 3 1 1501.25\nend\n"
            << 17;
    }
    void olderAndOtherwiseOrdered()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, played);
        const HalfDoneParse parsed = parseHalfDoneText(content, Playable);
        QVERIFY2(parsed.puzzle, qPrintable(parsed.reason));
        HalfDonePuzzle expected = Small;
        expected.played = played;
        expected.clock = 0; // none of these says
        QCOMPARE(*parsed.puzzle, expected);
    }

    void roundTrip_data()
    {
        QTest::addColumn<HalfDonePuzzle>("puzzle");
        QTest::newRow("small") << Small;
        QTest::newRow("4 squares, none home") << puzzleOf({1, {}}, 2, PieceShape::Square, 0.0f, 1000);
        QTest::newRow("100 jigsaw pieces") << puzzleOf({7, {}}, 10, PieceShape::Jigsaw, 86399.99f, 3);
        QTest::newRow("a family picture") << puzzleOf({0, QStringLiteral("1234-00000000000000ab")}, 5, PieceShape::Jigsaw, 1.0e-7f, 2);
        QTest::newRow("odd seed and places") << puzzleOf({2, {}}, 3, PieceShape::Square, 12345.678f, 4);
    }
    void roundTrip()
    {
        QFETCH(HalfDonePuzzle, puzzle);
        const HalfDoneWrite written = keepHalfDone(m_files, puzzle);
        QVERIFY2(written.written, qPrintable(written.reason));
        const HalfDoneRead read = readHalfDone(m_files, puzzle.picture, Playable);
        QCOMPARE(int(read.outcome), int(HalfDoneRead::Outcome::Read));
        QCOMPARE(read.puzzle, puzzle);
        // Each picture keeps its own: another picture has none.
        QCOMPARE(int(readHalfDone(m_files, {puzzle.picture.builtIn == 4 ? 5 : 4, {}}, Playable).outcome), int(HalfDoneRead::Outcome::None));
    }

    // A file the game wrote before it kept the clock reads as it did, its
    // clock at the start.
    void versionOneReads()
    {
        QByteArray old = halfDoneText(Small);
        old.replace("version 2", "version 1").replace("played 17\n", "").replace("clock 754\n", "");
        const HalfDoneParse parse = parseHalfDoneText(old, Playable);
        QVERIFY2(parse.puzzle, qPrintable(parse.reason));
        HalfDonePuzzle expected = Small;
        expected.played = 0;
        expected.clock = 0;
        QCOMPARE(*parse.puzzle, expected);
    }

    // The puzzle played last is the one that comes back at the next start:
    // the one whose file says so, whatever the files' times, even one dated
    // a day ahead by a clock that was wrong.
    void latestComesBack()
    {
        QCOMPARE(int(latestHalfDone(m_files, Playable).outcome), int(HalfDoneRead::Outcome::None));
        HalfDonePuzzle first = puzzleOf({1, {}}, 3, PieceShape::Square, 1, 2);
        HalfDonePuzzle second = puzzleOf({6, {}}, 4, PieceShape::Jigsaw, 2, 3);
        HalfDonePuzzle third = puzzleOf({0, QStringLiteral("1234-00000000000000ab")}, 2, PieceShape::Square, 3, 3);
        first.played = 41;
        second.played = 42;
        third.played = 7;
        QVERIFY(keepHalfDone(m_files, first).written);
        QVERIFY(keepHalfDone(m_files, second).written);
        QVERIFY(keepHalfDone(m_files, third).written);
        QVERIFY(ageFile(halfDoneFile(m_files, second.picture), 60));
        QVERIFY(ageFile(halfDoneFile(m_files, first.picture), -24 * 3600));
        QCOMPARE(latestHalfDone(m_files, Playable).puzzle, second);
        QCOMPARE(highestPlayed(m_files, Sizes), 42);
        first.played = 43;
        QVERIFY(keepHalfDone(m_files, first).written);
        QVERIFY(ageFile(halfDoneFile(m_files, first.picture), 3600));
        QCOMPARE(latestHalfDone(m_files, Playable).puzzle, first);
        QCOMPARE(highestPlayed(m_files, Sizes), 43);
    }

    // Files of a game before this one say nothing of when they were
    // played: among themselves their times tell, as they did; any file that
    // says comes after them.
    void olderFilesByTheirTimes()
    {
        QDir().mkpath(m_files.halfDoneFolder());
        HalfDonePuzzle first = puzzleOf({1, {}}, 3, PieceShape::Square, 1, 2);
        HalfDonePuzzle second = puzzleOf({6, {}}, 4, PieceShape::Jigsaw, 2, 3);
        first.clock = second.clock = 0; // an older game kept no clock
        const auto olderText = [](const HalfDonePuzzle &puzzle) {
            return halfDoneText(puzzle).replace("version 2", "version 1").replace("played 0\n", "").replace("clock 0\n", "");
        };
        QVERIFY(writeFile(halfDoneFile(m_files, first.picture), olderText(first)));
        QVERIFY(writeFile(halfDoneFile(m_files, second.picture), olderText(second)));
        // Told apart by their times, which a file system keeps to a second at worst.
        QVERIFY(ageFile(halfDoneFile(m_files, first.picture), 60));
        QCOMPARE(latestHalfDone(m_files, Playable).puzzle, second);
        QVERIFY(ageFile(halfDoneFile(m_files, second.picture), 120));
        QCOMPARE(latestHalfDone(m_files, Playable).puzzle, first);
        QCOMPARE(highestPlayed(m_files, Sizes), 0);
        // Kept once by this game, the other one is the one played last,
        // though the older file is dated a day ahead.
        HalfDonePuzzle played = second;
        played.played = 1;
        QVERIFY(keepHalfDone(m_files, played).written);
        QVERIFY(ageFile(halfDoneFile(m_files, first.picture), -24 * 3600));
        QCOMPARE(latestHalfDone(m_files, Playable).puzzle, played);
    }

    // A "half-done" folder that is a link to another folder is someone
    // else's: nothing there is read, moved aside, written, removed or
    // tidied, and the link stays; the game keeps no half-done puzzle and
    // says why.
    void linkedFolderLeftAlone()
    {
        QTemporaryDir elsewhere;
        QVERIFY(elsewhere.isValid());
        HalfDonePuzzle there = Small;
        there.picture = {1, {}};
        QVERIFY(writeFile(elsewhere.filePath(QStringLiteral("picture-1.txt")), halfDoneText(there)));
        QVERIFY(writeFile(elsewhere.filePath(QStringLiteral("picture-2.txt")), "a damaged one\n"));
        QVERIFY(writeFile(elsewhere.filePath(QStringLiteral("picture-1.txt.AbC123")), "half a write\n"));
        QVERIFY(QFile::link(elsewhere.path(), m_files.halfDoneFolder()));
        const QMap<QString, QByteArray> before = contentsUnder(elsewhere.path());
        QCOMPARE(before.size(), 3);

        QCOMPARE(int(latestHalfDone(m_files, Playable).outcome), int(HalfDoneRead::Outcome::None));
        QCOMPARE(int(readHalfDone(m_files, {1, {}}, Playable).outcome), int(HalfDoneRead::Outcome::None));
        QCOMPARE(int(readHalfDone(m_files, {2, {}}, Playable).outcome), int(HalfDoneRead::Outcome::None));
        QCOMPARE(highestPlayed(m_files, Sizes), 0);
        const HalfDoneWrite written = keepHalfDone(m_files, there);
        QVERIFY(!written.written);
        QVERIFY(!written.reason.isEmpty());
        HalfDonePuzzle done = there;
        for (PlacedPiece &piece : done.pieces)
            piece.home = true;
        QVERIFY(keepHalfDone(m_files, done).written); // finished: nothing to keep
        forgetHalfDone(m_files, {1, {}});
        removeLeftovers(m_files);

        QCOMPARE(contentsUnder(elsewhere.path()), before);
        QVERIFY(QFileInfo(m_files.halfDoneFolder()).isSymLink());
        QCOMPARE(contentsUnder(m_folder.path()).value(QStringLiteral("half-done")),
                 "-> " + QFile::encodeName(elsewhere.path()));
        QFile::remove(m_files.halfDoneFolder());
    }

    // Anything else in the folder's place is left alone too.
    void fileInTheFolderPlace()
    {
        QVERIFY(writeFile(m_files.halfDoneFolder(), "a file of someone's\n"));
        QCOMPARE(int(latestHalfDone(m_files, Playable).outcome), int(HalfDoneRead::Outcome::None));
        QVERIFY(!keepHalfDone(m_files, Small).written);
        QCOMPARE(contentOf(m_files.halfDoneFolder()), QByteArray("a file of someone's\n"));
        QFile::remove(m_files.halfDoneFolder());
    }

    // A write killed before its rename leaves NAME.XXXXXX beside the file:
    // removed at the next start, and only those of names the game writes.
    void leftoversRemoved()
    {
        QVERIFY(keepHalfDone(m_files, Small).written);
        const QString folder = m_files.halfDoneFolder();
        const auto in = [&](const char *name) { return QDir(folder).filePath(QLatin1String(name)); };
        const QStringList leftovers{"picture-3.txt.AbC123", "picture-7.txt.zzzzzz", "family-1234-00000000000000ab.txt.Q1w2E3"};
        const QStringList others{"picture-3.txt.unreadable", "picture-3.txt.AbC12", "picture-3.txt.AbC1234",
                                 "picture-3.txt.Ab-123", "picture-0.txt.AbC123", "notes.txt.AbC123", "re.ken.AbC123"};
        for (const QString &name : leftovers)
            QVERIFY(writeFile(QDir(folder).filePath(name), "half a write\n"));
        for (const QString &name : others)
            QVERIFY(writeFile(QDir(folder).filePath(name), "something\n"));
        // Links and folders under such a name are not the game's files.
        QTemporaryDir elsewhere;
        QVERIFY(writeFile(elsewhere.filePath(QStringLiteral("target")), "precious\n"));
        QVERIFY(QFile::link(elsewhere.filePath(QStringLiteral("target")), in("picture-4.txt.LinK12")));
        QVERIFY(QDir().mkdir(in("picture-5.txt.Fold12")));
        removeLeftovers(m_files);
        QStringList left = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        QStringList expected = others;
        expected << QStringLiteral("picture-3.txt") << QStringLiteral("picture-4.txt.LinK12")
                 << QStringLiteral("picture-5.txt.Fold12");
        left.sort();
        expected.sort();
        QCOMPARE(left, expected);
        QCOMPARE(contentOf(elsewhere.filePath(QStringLiteral("target"))), QByteArray("precious\n"));
        QCOMPARE(readHalfDone(m_files, Small.picture, Playable).puzzle, Small);
    }

    // A finished puzzle waits no more.
    void finishedWaitsNoMore()
    {
        QVERIFY(keepHalfDone(m_files, Small).written);
        HalfDonePuzzle done = Small;
        for (PlacedPiece &piece : done.pieces)
            piece.home = true;
        QVERIFY(keepHalfDone(m_files, done).written);
        QVERIFY(!QFile::exists(halfDoneFile(m_files, Small.picture)));
        // Nor one found finished, as a kill between the last snap and the end leaves it.
        QDir().mkpath(m_files.halfDoneFolder());
        QVERIFY(writeFile(halfDoneFile(m_files, Small.picture), halfDoneText(done)));
        QCOMPARE(int(readHalfDone(m_files, Small.picture, Playable).outcome), int(HalfDoneRead::Outcome::None));
        QVERIFY(!QFile::exists(halfDoneFile(m_files, Small.picture)));
        forgetHalfDone(m_files, Small.picture);
    }

    // Whatever cannot be played is moved aside whole and reads as none; the
    // other pictures' puzzles and re.ken are not touched.
    void damaged_data()
    {
        QTest::addColumn<QByteArray>("content");
        const QByteArray good = halfDoneText(Small);
        const auto swapped = [&](const char *from, const char *to) { return QByteArray(good).replace(from, to); };
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("cut short") << good.left(good.size() / 2);
        QTest::newRow("without its end") << good.left(good.size() - 4);
        QTest::newRow("no last line end") << good.chopped(1);
        QTest::newRow("more after the end") << good + "loose 1 2 3\n";
        QTest::newRow("CR LF") << swapped("\n", "\r\n");
        QTest::newRow("a NUL") << QByteArray(good).replace(QByteArray("grid 2"), QByteArray("grid 2\0", 7));
        QTest::newRow("foreign") << QByteArray("<?xml version=\"1.0\"?>\n<puzzle/>\n");
        QTest::newRow("re.ken's level") << QByteArray("3\r\n");
        QTest::newRow("binary") << QByteArray::fromHex("ffd8ffe000104a464946000101");
        QTest::newRow("a newer version") << swapped("version 2", "version 3");
        QTest::newRow("version 0") << swapped("version 2", "version 0");
        QTest::newRow("no version") << swapped("version 2\n", "");
        QTest::newRow("played in a version 1 file") << swapped("version 2", "version 1");
        QTest::newRow("played twice") << swapped("played 17\n", "played 17\nplayed 18\n");
        QTest::newRow("played -1") << swapped("played 17", "played -1");
        QTest::newRow("played 017") << swapped("played 17", "played 017");
        QTest::newRow("played past the most") << swapped("played 17", "played 1000000000");
        QTest::newRow("played without a count") << swapped("played 17", "played");
        QTest::newRow("played before the seed") << swapped("seed 31415.9297\nplayed 17", "played 17\nseed 31415.9297");
        QTest::newRow("played after the end") << swapped("played 17\n", "") + "played 17\n";
        QTest::newRow("clock twice") << swapped("clock 754\n", "clock 754\nclock 755\n");
        QTest::newRow("clock -1") << swapped("clock 754", "clock -1");
        QTest::newRow("clock in words") << swapped("clock 754", "clock soon");
        QTest::newRow("grid 11") << swapped("grid 2", "grid 11");
        QTest::newRow("grid 1") << swapped("grid 2", "grid 1");
        QTest::newRow("grid 3 with 4 pieces") << swapped("grid 2", "grid 3");
        QTest::newRow("grid -2") << swapped("grid 2", "grid -2");
        QTest::newRow("grid 02") << swapped("grid 2", "grid 02");
        QTest::newRow("hexagons") << swapped("shape jigsaw", "shape hexagon");
        QTest::newRow("seed nan") << swapped("seed 31415.9297", "seed nan");
        QTest::newRow("seed missing") << swapped("seed 31415.9297", "seed");
        QTest::newRow("a piece twice") << swapped("home 2", "home 4");
        QTest::newRow("a piece missing") << swapped("home 2\n", "");
        QTest::newRow("piece 0") << swapped("home 2", "home 0");
        QTest::newRow("piece 5 of 4") << swapped("home 2", "home 5");
        QTest::newRow("loose without a place") << swapped("loose 4 -120.5 6274", "loose 4");
        QTest::newRow("home with a place") << swapped("home 2", "home 2 1 1");
        QTest::newRow("a place far away") << swapped("loose 4 -120.5 6274", "loose 4 -120.5 1e9");
        QTest::newRow("a place inf") << swapped("loose 4 -120.5 6274", "loose 4 inf 6274");
        QTest::newRow("a place in words") << swapped("loose 4 -120.5 6274", "loose 4 left top");
        QTest::newRow("two blanks") << swapped("loose 4 -120.5", "loose 4  -120.5");
        QTest::newRow("picture 0") << swapped("picture 3", "picture 0");
        QTest::newRow("a picture gone") << swapped("picture 3", "picture 9");
        QTest::newRow("a family picture gone") << swapped("picture 3", "picture family 9999-00000000000000ff");
        QTest::newRow("for another picture") << swapped("picture 3", "picture 4");
        QTest::newRow("too large") << good + QByteArray(MaxHalfDoneFileRead, 'x');
    }
    void damaged()
    {
        QFETCH(QByteArray, content);
        const HalfDonePuzzle other = puzzleOf({5, {}}, 3, PieceShape::Square, 7, 2);
        QVERIFY(keepHalfDone(m_files, other).written);
        QVERIFY(writeFile(QDir(m_folder.path()).filePath(QStringLiteral("re.ken")), "4\r\n"));
        const QString file = halfDoneFile(m_files, Small.picture);
        QVERIFY(writeFile(file, content));
        const HalfDoneRead read = readHalfDone(m_files, Small.picture, Playable);
        QCOMPARE(int(read.outcome), int(HalfDoneRead::Outcome::SetAside));
        QVERIFY(!read.reason.isEmpty());
        QVERIFY(!QFile::exists(file));
        QCOMPARE(contentOf(file + QStringLiteral(".unreadable")), content);
        QCOMPARE(int(readHalfDone(m_files, Small.picture, Playable).outcome), int(HalfDoneRead::Outcome::None));
        QCOMPARE(readHalfDone(m_files, other.picture, Playable).puzzle, other);
        QCOMPARE(contentOf(QDir(m_folder.path()).filePath(QStringLiteral("re.ken"))), QByteArray("4\r\n"));
        // And the next drop keeps the puzzle again.
        QVERIFY(keepHalfDone(m_files, Small).written);
        QCOMPARE(readHalfDone(m_files, Small.picture, Playable).puzzle, Small);
    }

    // Never through a symbolic link: a link in the file's place is neither
    // read nor written through; what it points to stays as it was.
    void neverThroughALink()
    {
        QDir().mkpath(m_files.halfDoneFolder());
        const QString target = QDir(m_folder.path()).filePath(QStringLiteral("precious.txt"));
        QVERIFY(writeFile(target, halfDoneText(Small)));
        const QString file = halfDoneFile(m_files, Small.picture);
        QVERIFY(QFile::link(target, file));
        QCOMPARE(int(readHalfDone(m_files, Small.picture, Playable).outcome), int(HalfDoneRead::Outcome::SetAside));
        QVERIFY(QFileInfo(file + QStringLiteral(".unreadable")).isSymLink());
        QVERIFY(!QFileInfo::exists(file) && !QFileInfo(file).isSymLink());
        QVERIFY(QFile::link(target, file));
        QVERIFY(!keepHalfDone(m_files, puzzleOf(Small.picture, 3, PieceShape::Square, 1, 2)).written);
        QCOMPARE(contentOf(target), halfDoneText(Small));
        // A folder in its place is left alone and reads as none.
        QFile::remove(file);
        QVERIFY(QDir().mkpath(file));
        QCOMPARE(int(readHalfDone(m_files, Small.picture, Playable).outcome), int(HalfDoneRead::Outcome::None));
        QVERIFY(!keepHalfDone(m_files, Small).written);
        QVERIFY(QFileInfo(file).isDir());
    }

    // Killed at any moment of a write, the file holds the puzzle before or
    // the one after, whole. TANAPIKO_FAULT_SEED replays the same moments.
    void killedWhileWriting()
    {
        bool seeded = false;
        const quint32 chosen = qEnvironmentVariable("TANAPIKO_FAULT_SEED").toUInt(&seeded);
        const quint32 seed = seeded ? chosen : QRandomGenerator::global()->generate();
        qInfo() << "seed" << seed;
        QRandomGenerator dice(seed);
        // Two puzzles of different lengths, so that a part of one is never the other.
        const HalfDonePuzzle before = puzzleOf({2, {}}, 10, PieceShape::Jigsaw, 11, 3);
        const HalfDonePuzzle after = puzzleOf({2, {}}, 9, PieceShape::Square, 22, 2);
        const QString file = halfDoneFile(m_files, before.picture);
        int sawBefore = 0, sawAfter = 0;
        for (int kill = 0; kill < 200; ++kill) {
            QVERIFY(keepHalfDone(m_files, before).written);
            int done[2];
            QVERIFY(::pipe(done) == 0);
            const pid_t child = ::fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                ::close(done[0]);
                for (int i = 0;; ++i) {
                    if (!keepHalfDone(m_files, i % 2 ? before : after).written)
                        ::_exit(3);
                    if (::write(done[1], ".", 1) != 1)
                        ::_exit(4);
                }
            }
            ::close(done[1]);
            // After a few whole writes, at a moment of its own in the next.
            const int wanted = int(dice.bounded(4));
            for (int seen = 0; seen < wanted;) {
                pollfd ready{done[0], POLLIN, 0};
                QVERIFY2(::poll(&ready, 1, 30000) == 1, "the child never wrote");
                char dots[64];
                const ssize_t n = ::read(done[0], dots, sizeof dots);
                QVERIFY(n > 0);
                seen += int(n);
            }
            ::usleep(useconds_t(dice.bounded(2000)));
            ::kill(child, SIGKILL);
            int status = 0;
            QCOMPARE(::waitpid(child, &status, 0), child);
            ::close(done[0]);
            QVERIFY2(WIFSIGNALED(status), "the child ended by itself: a write failed");
            const HalfDoneRead read = readHalfDone(m_files, before.picture, Playable);
            QCOMPARE(int(read.outcome), int(HalfDoneRead::Outcome::Read));
            QVERIFY(read.puzzle == before || read.puzzle == after);
            (read.puzzle == before ? sawBefore : sawAfter) += 1;
            QVERIFY(!QFile::exists(file + QStringLiteral(".unreadable")));
            // A temporary file a kill left is no puzzle and is never read.
            for (const QString &name : QDir(m_files.halfDoneFolder()).entryList(QDir::Files))
                if (name != QFileInfo(file).fileName())
                    QFile::remove(QDir(m_files.halfDoneFolder()).filePath(name));
        }
        qInfo() << sawBefore << "kills left the puzzle before," << sawAfter << "the one after";
        QVERIFY(sawBefore > 0 && sawAfter > 0);
    }

    // The writer aside: while it writes one file, whatever is asked waits
    // without holding up the asker; asked again, a file's errand takes the
    // place of the one waiting (the last state wins, written once), and
    // errands run in the order they were last asked for.
    void writeBehindLastStateWins()
    {
        std::mutex mutex;
        std::condition_variable changed;
        bool holding = true, held = false;
        QStringList ran;
        const auto note = [&](const QString &what) {
            return [&, what] {
                const std::lock_guard lock(mutex);
                ran << what;
                return WriteBehind::Outcome{};
            };
        };
        WriteBehind writer;
        writer.ask(QStringLiteral("first"), [&] {
            std::unique_lock lock(mutex);
            held = true;
            changed.notify_all();
            changed.wait(lock, [&] { return !holding; });
            ran << QStringLiteral("first");
            return WriteBehind::Outcome{};
        });
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return held; });
        }
        writer.ask(QStringLiteral("a"), note(QStringLiteral("a1")));
        writer.ask(QStringLiteral("b"), note(QStringLiteral("b1")));
        writer.ask(QStringLiteral("a"), note(QStringLiteral("a2")));
        writer.ask(QStringLiteral("c"), note(QStringLiteral("c1")));
        writer.ask(QStringLiteral("a"), note(QStringLiteral("a3")));
        QStringList meanwhile;
        {
            const std::lock_guard lock(mutex);
            meanwhile = ran;
            holding = false;
        }
        changed.notify_all();
        writer.finish();
        QVERIFY(meanwhile.isEmpty());
        const std::lock_guard lock(mutex);
        QCOMPARE(ran, (QStringList{"first", "b1", "c1", "a3"}));
    }

    // What failed is told once, the latest; a file written since is no
    // failure any more.
    void writeBehindFailures()
    {
        WriteBehind writer;
        const auto outcome = [](bool done, const char *reason) {
            return [done, reason] { return WriteBehind::Outcome{done, QString::fromLatin1(reason)}; };
        };
        QCOMPARE(writer.takeFailure(), QString());
        writer.ask(QStringLiteral("x"), outcome(false, "disk full"));
        writer.finish();
        QCOMPARE(writer.takeFailure(), QStringLiteral("disk full"));
        QCOMPARE(writer.takeFailure(), QString());
        writer.ask(QStringLiteral("x"), outcome(false, "disk full"));
        writer.finish();
        writer.ask(QStringLiteral("x"), outcome(true, ""));
        writer.finish();
        QCOMPARE(writer.takeFailure(), QString());
        writer.ask(QStringLiteral("x"), outcome(false, "disk full"));
        writer.finish();
        writer.ask(QStringLiteral("y"), outcome(false, "read-only"));
        writer.finish();
        QCOMPARE(writer.takeFailure(), QStringLiteral("read-only"));
        QCOMPARE(writer.takeFailure(), QString());
    }

    // Whatever was asked is done before the writer goes, on a disk that
    // takes its time.
    void writeBehindFinishesBeforeItGoes()
    {
        std::atomic<int> done = 0;
        {
            WriteBehind writer;
            for (int k = 0; k < 3; ++k)
                writer.ask(QString::number(k), [&done] {
                    QThread::msleep(30);
                    ++done;
                    return WriteBehind::Outcome{};
                });
        }
        QCOMPARE(done.load(), 3);
    }

    // The grown-up's choices come back as they were set.
    void choicesKept_data()
    {
        QTest::addColumn<ChildPuzzleChoice>("choice");
        QTest::newRow("16 jigsaw pieces with the guide") << ChildPuzzleChoice{4, false, {5, 2, 0}, PieceShape::Jigsaw, true};
        QTest::newRow("100 squares") << ChildPuzzleChoice{10, false, {5, 2, 0}, PieceShape::Square, false};
        QTest::newRow("growing, at 36 of 49") << ChildPuzzleChoice{3, true, {7, 6, 2}, PieceShape::Jigsaw, false};
        QTest::newRow("growing, at 4") << ChildPuzzleChoice{3, true, {2, 2, 3}, PieceShape::Square, true};
    }
    void choicesKept()
    {
        QFETCH(ChildPuzzleChoice, choice);
        QVERIFY(PlayerChoices().setChildPuzzle(choice));
        QCOMPARE(PlayerChoices().childPuzzle(Sizes), choice);
    }

    // Settings that cannot be written (a full disk; here the folder they go
    // in is a file) are said not to be kept, and keep what they held.
    void choicesNotKept()
    {
        const ChildPuzzleChoice before{4, false, {5, 2, 0}, PieceShape::Jigsaw, true};
        QVERIFY(PlayerChoices().setChildPuzzle(before));
        const QString blocker = QDir(m_folder.path()).filePath(QStringLiteral("settings-blocker"));
        QVERIFY(writeFile(blocker, "a file where a folder goes\n"));
        for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, blocker);
        const bool kept = PlayerChoices().setChildPuzzle({9, false, {5, 2, 0}, PieceShape::Square, false});
        for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, m_settings.path());
        QVERIFY(!kept);
        QCOMPARE(PlayerChoices().childPuzzle(Sizes), before);
    }

    void choicesDefault()
    {
        const ChildPuzzleChoice usual{3, false, {5, 2, 0}, PieceShape::Square, false};
        QCOMPARE(PlayerChoices().childPuzzle(Sizes), usual);
    }

    // A choice edited by hand into nonsense is its default; the others stay.
    void choicesEditedByHand_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        const auto rows = [](const char *key, std::initializer_list<const char *> values) {
            for (const char *value : values)
                QTest::newRow(qPrintable(QStringLiteral("%1=%2").arg(QLatin1String(key), QLatin1String(value))))
                    << QString::fromLatin1(key) << QString::fromUtf8(value);
        };
        rows("child/pieces", {"10", "0", "-9", "121", "banana", "", "9.5", "９", "99999999999999999999"});
        rows("child/grows", {"banana", "1", "yes", ""});
        rows("child/growsUpToPieces", {"7", "0", "1000"});
        rows("child/grownPieces", {"8", "-4", "x"});
        rows("child/finishedInARow", {"-1", "many", "1000000"});
        rows("child/shape", {"hexagon", "", "0"});
        rows("child/guide", {"maybe", "2"});
    }
    void choicesEditedByHand()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        const ChildPuzzleChoice usual{3, false, {5, 2, 0}, PieceShape::Square, false};
        QSettings().setValue(key, value);
        QCOMPARE(PlayerChoices().childPuzzle(Sizes), usual);
    }

    // A size the grown-up has since lowered brings the growing puzzle down.
    void grownPastTheLargest()
    {
        QSettings settings;
        settings.setValue(QStringLiteral("child/growsUpToPieces"), 16);
        settings.setValue(QStringLiteral("child/grownPieces"), 49);
        const ChildPuzzleChoice read = PlayerChoices().childPuzzle(Sizes);
        QCOMPARE(read.growth.largest, 4);
        QCOMPARE(read.growth.grid, 4);
    }
};


QTEST_GUILESS_MAIN(TestHalfDone)
#include "tst_half_done.moc"
