// What is kept of the child's puzzle between runs: the grown-up's choices,
// read back sensibly whatever a hand has made of them, and a half-done
// puzzle, kept per picture, replaced in one step, read strictly.
#include "progress/HalfDonePuzzle.h"
#include "progress/PlayerChoices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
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
    HalfDonePuzzle puzzle{picture, grid, shape, seed, {}, grid * 97};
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
                           754};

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
                                                 "seed 31415.9297\nclock 754\nhome 2\nloose 4 -120.5 6274\nloose 1 5730 1500\n"
                                                 "loose 3 1 1501.25\nend\n"));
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
        old.replace("version 2", "version 1").replace("clock 754\n", "");
        const HalfDoneParse parse = parseHalfDoneText(old, Playable);
        QVERIFY2(parse.puzzle, qPrintable(parse.reason));
        HalfDonePuzzle expected = Small;
        expected.clock = 0;
        QCOMPARE(*parse.puzzle, expected);
    }

    // The puzzle last written is the one that comes back at the next start.
    void latestComesBack()
    {
        QCOMPARE(int(latestHalfDone(m_files, Playable).outcome), int(HalfDoneRead::Outcome::None));
        const HalfDonePuzzle first = puzzleOf({1, {}}, 3, PieceShape::Square, 1, 2);
        const HalfDonePuzzle second = puzzleOf({6, {}}, 4, PieceShape::Jigsaw, 2, 3);
        QVERIFY(keepHalfDone(m_files, first).written);
        QVERIFY(keepHalfDone(m_files, second).written);
        // Told apart by their times, which a file system keeps to a second at worst.
        QVERIFY(ageFile(halfDoneFile(m_files, first.picture), 60));
        QCOMPARE(latestHalfDone(m_files, Playable).puzzle, second);
        QVERIFY(ageFile(halfDoneFile(m_files, second.picture), 120));
        QCOMPARE(latestHalfDone(m_files, Playable).puzzle, first);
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
        QTest::newRow("version 1 with a clock") << swapped("version 2", "version 1");
        QTest::newRow("no clock") << swapped("clock 754\n", "");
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
        PlayerChoices().setChildPuzzle(choice);
        QCOMPARE(PlayerChoices().childPuzzle(Sizes), choice);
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
