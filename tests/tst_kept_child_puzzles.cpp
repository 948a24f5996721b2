// The child's puzzles as the game keeps them: written aside so that a drop
// never waits on the disk, read after what was asked before, told apart
// by what the files say of when they were played, never by their times; a
// start tidies what a killed write left; a linked folder is left alone;
// what could not be kept is there to be told.
#include "game/ChildPuzzleRules.h"
#include "game/ChildPuzzleStore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace progress;

namespace {

const PlayablePuzzles Playable{rules::childPuzzle::sizes, [](const PictureId &picture) {
                                   return picture.builtIn >= 1 && picture.builtIn <= rules::pictureCount;
                               }};

// Picture `picture`, 3 x 3, with `home` pieces home and the others loose.
HalfDonePuzzle puzzleOf(int picture, int home)
{
    HalfDonePuzzle puzzle{{picture, {}}, 3, PieceShape::Square, 5, {}};
    for (int n = 1; n <= 9; ++n)
        puzzle.pieces.push_back({n, n <= home, n <= home ? 0.0 : 100.0 * n, n <= home ? 0.0 : 2000.0});
    return puzzle;
}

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

bool dateFile(const QString &path, qint64 secondsAhead)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite)
           && file.setFileTime(QDateTime::currentDateTime().addSecs(secondsAhead), QFileDevice::FileModificationTime);
}

// The puzzle as kept, less when it was played: what the game handed over.
HalfDonePuzzle asHanded(HalfDonePuzzle puzzle)
{
    puzzle.played = 0;
    return puzzle;
}

} // namespace

class TestKeptChildPuzzles : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    GameFiles files() const { return GameFiles(m_folder.path()); }
    QString kept(int picture) const { return halfDoneFile(files(), {picture, {}}); }

private slots:
    void init()
    {
        const QString folder = files().halfDoneFolder();
        if (QFileInfo(folder).isSymLink() || QFileInfo(folder).isFile())
            QFile::remove(folder);
        QDir(folder).removeRecursively();
    }

    // What was asked to be kept is what a read finds, however soon after.
    void readsFindWhatWasKept()
    {
        KeptChildPuzzles store(files());
        for (int home = 1; home <= 8; ++home)
            store.keepHalfDone(puzzleOf(2, home));
        QCOMPARE(asHanded(store.halfDone({2, {}}, Playable).puzzle), puzzleOf(2, 8));
        store.keepHalfDone(puzzleOf(2, 3));
        store.forgetHalfDone({2, {}});
        QCOMPARE(int(store.halfDone({2, {}}, Playable).outcome), int(HalfDoneRead::Outcome::None));
        store.keepHalfDone(puzzleOf(4, 1));
        QCOMPARE(asHanded(store.latestHalfDone(Playable).puzzle), puzzleOf(4, 1));
        QCOMPARE(store.takeHalfDoneNotKept(), QString());
    }

    // The puzzle played last comes back, in this run and the next, though
    // another one's file is dated a day ahead.
    void playedLastByCountNotByClock()
    {
        {
            KeptChildPuzzles store(files());
            store.keepHalfDone(puzzleOf(1, 1));
            store.keepHalfDone(puzzleOf(2, 1));
            store.keepHalfDone(puzzleOf(1, 2));
            store.finishKeeping();
        }
        QVERIFY(dateFile(kept(2), 24 * 3600));
        {
            KeptChildPuzzles store(files());
            QCOMPARE(asHanded(store.latestHalfDone(Playable).puzzle), puzzleOf(1, 2));
            // Played on in the next run, the other one is the last.
            store.keepHalfDone(puzzleOf(2, 2));
            store.finishKeeping();
        }
        QVERIFY(dateFile(kept(1), 2 * 24 * 3600));
        KeptChildPuzzles store(files());
        const HalfDoneRead latest = store.latestHalfDone(Playable);
        QCOMPARE(asHanded(latest.puzzle), puzzleOf(2, 2));
    }

    // A start removes the temporary file a killed write left, and nothing
    // else; what was kept reads as it was.
    void startTidiesLeftovers()
    {
        {
            KeptChildPuzzles store(files());
            store.keepHalfDone(puzzleOf(3, 4));
        }
        const QString folder = files().halfDoneFolder();
        QVERIFY(writeFile(kept(3) + QStringLiteral(".x1Y2z3"), "tanapiko half-done puzzle\nversion 2\npic"));
        QVERIFY(writeFile(QDir(folder).filePath(QStringLiteral("family-0001-ab.txt.Zz9Zz9")), ""));
        QVERIFY(writeFile(QDir(folder).filePath(QStringLiteral("mine.txt.AbCdEf")), "a parent's\n"));
        KeptChildPuzzles store(files());
        QCOMPARE(asHanded(store.halfDone({3, {}}, Playable).puzzle), puzzleOf(3, 4));
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), (QStringList{"mine.txt.AbCdEf", "picture-3.txt"}));
    }

    // A "half-done" that links to another folder: the game plays on, keeps
    // nothing there, takes nothing from there, and can say why.
    void linkedFolderKeepsNothing()
    {
        QTemporaryDir elsewhere;
        QVERIFY(elsewhere.isValid());
        const QByteArray theirs = halfDoneText(puzzleOf(1, 5));
        QVERIFY(writeFile(elsewhere.filePath(QStringLiteral("picture-1.txt")), theirs));
        QVERIFY(writeFile(elsewhere.filePath(QStringLiteral("picture-1.txt.AbC123")), "theirs too\n"));
        QVERIFY(QFile::link(elsewhere.path(), files().halfDoneFolder()));
        {
            KeptChildPuzzles store(files());
            QCOMPARE(int(store.latestHalfDone(Playable).outcome), int(HalfDoneRead::Outcome::None));
            QCOMPARE(int(store.halfDone({1, {}}, Playable).outcome), int(HalfDoneRead::Outcome::None));
            store.keepHalfDone(puzzleOf(1, 6));
            store.keepHalfDone(puzzleOf(2, 1));
            store.finishKeeping();
            QVERIFY(!store.takeHalfDoneNotKept().isEmpty());
            store.forgetHalfDone({1, {}});
        }
        QCOMPARE(QDir(elsewhere.path()).entryList(QDir::Files), (QStringList{"picture-1.txt", "picture-1.txt.AbC123"}));
        QCOMPARE(contentOf(elsewhere.filePath(QStringLiteral("picture-1.txt"))), theirs);
        QVERIFY(QFileInfo(files().halfDoneFolder()).isSymLink());
        QFile::remove(files().halfDoneFolder());
    }

    // A puzzle that could not be kept is there to be told once; kept
    // since, it is no longer.
    void notKeptIsTold()
    {
        const QString folder = files().halfDoneFolder();
        QVERIFY(writeFile(folder, "in the folder's place\n"));
        KeptChildPuzzles store(files());
        store.keepHalfDone(puzzleOf(5, 2));
        store.finishKeeping();
        const QString reason = store.takeHalfDoneNotKept();
        QVERIFY(!reason.isEmpty());
        QCOMPARE(store.takeHalfDoneNotKept(), QString());
        store.keepHalfDone(puzzleOf(5, 3));
        store.finishKeeping();
        QVERIFY(QFile::remove(folder));
        store.keepHalfDone(puzzleOf(5, 4));
        store.finishKeeping();
        QCOMPARE(store.takeHalfDoneNotKept(), QString());
        QCOMPARE(asHanded(store.halfDone({5, {}}, Playable).puzzle), puzzleOf(5, 4));
    }
};

QTEST_GUILESS_MAIN(TestKeptChildPuzzles)
#include "tst_kept_child_puzzles.moc"
