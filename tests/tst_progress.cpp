// The progress file "re.ken": what each content gives when it is read, what
// the game window makes of it when it opens and restarts, what a save
// writes, and that a failed save never costs the old progress.
#include "support/Harness.h"
#include "support/Pieces.h"
#include "support/Unprivileged.h"

#include "progress/LevelText.h"
#include "progress/ProgressFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Outcome = progress::LevelRead::Outcome;

const QString ReadError = QStringLiteral("読込エラーです。");

QString nameOf(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Read:
        return QStringLiteral("read");
    case Outcome::NoFile:
        return QStringLiteral("no file");
    case Outcome::Unreadable:
        return QStringLiteral("unreadable");
    }
    return QStringLiteral("?");
}

// Contents that hold no level: whoever reads them gets no number.
QList<QPair<const char *, QByteArray>> unreadableContents()
{
    return {
        {"empty file", QByteArray()},
        {"line end only", QByteArray("\r\n")},
        {"abc", QByteArray("abc")},
        {"40000", QByteArray("40000")},
        {"32768", QByteArray("32768\r\n")},
        {"binary junk", QByteArray::fromHex("00ff1389504e471a0007")},
        {"a long line of junk", QByteArray(10000, 'z')},
    };
}

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                  QDir::Name);
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

} // namespace

Q_DECLARE_METATYPE(progress::LevelRead::Outcome)

class TestProgress : public QObject {
    Q_OBJECT

private slots:
    // What re.ken gives when it is read. `level` is the level the game
    // window has once it is open: the one read, or 0 when none is.
    void load_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("level");
        QTest::addColumn<Outcome>("outcome");

        QTest::newRow("no file") << false << QByteArray() << 0 << Outcome::NoFile;
        for (int n = 0; n <= 7; ++n)
            QTest::addRow("%d", n) << true << QByteArray::number(n) + "\r\n" << n << Outcome::Read;
        QTest::newRow("9") << true << QByteArray("9\r\n") << 9 << Outcome::Read;
        QTest::newRow("-3") << true << QByteArray("-3\r\n") << -3 << Outcome::Read;
        QTest::newRow("no line end") << true << QByteArray("6") << 6 << Outcome::Read;
        QTest::newRow("blanks") << true << QByteArray("  4 \r\n") << 4 << Outcome::Read;
        QTest::newRow("two items") << true << QByteArray("3,5\r\n") << 3 << Outcome::Read;
        QTest::newRow("3.7") << true << QByteArray("3.7") << 4 << Outcome::Read;
        QTest::newRow("2.5") << true << QByteArray("2.5") << 2 << Outcome::Read;
        QTest::newRow("3.5") << true << QByteArray("3.5\r\n") << 4 << Outcome::Read;
        QTest::newRow("largest") << true << QByteArray("32767\r\n") << 32767 << Outcome::Read;
        QTest::newRow("smallest") << true << QByteArray("-32768\r\n") << -32768 << Outcome::Read;
        // Only the start is read, however much follows.
        QTest::newRow("long tail") << true << QByteArray("5\r\n") + QByteArray(1 << 20, 'x') << 5 << Outcome::Read;

        for (const auto &[name, content] : unreadableContents())
            QTest::newRow(name) << true << content << 0 << Outcome::Unreadable;
    }
    void load()
    {
        QFETCH(bool, present);
        QFETCH(QByteArray, content);
        QFETCH(int, level);
        QFETCH(Outcome, outcome);
        Harness h(1024, 768, false);
        if (present)
            h.writeProgress(content);
        const progress::LevelRead read = progress::readLevel();
        QCOMPARE(nameOf(read.outcome), nameOf(outcome));
        if (outcome != Outcome::Unreadable)
            QCOMPARE(int(read.level), level);
        QCOMPARE(h.messages, QStringList{});
        QCOMPARE(h.ends, 0);
        // Reading never writes: the file is as it was, or still absent.
        QCOMPARE(QFile::exists(h.progressFile()), present);
        if (present)
            QCOMPARE(h.readProgress(), content);
        QCOMPARE(entriesOf(h.folder()), present ? QStringList{QStringLiteral("re.ken")} : QStringList{});
    }

    // The game window as it opens on each of those files: the level read,
    // or the read message, once, and the level it starts with.
    void opening_data() { load_data(); }
    void opening()
    {
        QFETCH(bool, present);
        QFETCH(QByteArray, content);
        QFETCH(int, level);
        QFETCH(Outcome, outcome);
        Harness h(1024, 768, false);
        if (present)
            h.writeProgress(content);
        GameWindow &g = h.openGame();
        QCOMPARE(int(GameWindowProbe(g).level()), level);
        QCOMPARE(h.messages, outcome == Outcome::Unreadable ? QStringList{ReadError} : QStringList{});
        QCOMPARE(h.ends, 0);
        // The child mode is open once a picture has been cleared.
        QCOMPARE(g.childButton.isEnabled(), level != 0);
        QCOMPARE(g.adultButton.isEnabled(), true);
        // Opening never writes either.
        if (present)
            QCOMPARE(h.readProgress(), content);
        QCOMPARE(entriesOf(h.folder()), present ? QStringList{QStringLiteral("re.ken")} : QStringList{});
    }

    // Something that is not a file under the name is no progress at all.
    void loadFolderNamedLikeTheFile()
    {
        Harness h(1024, 768, false);
        QVERIFY(QDir(h.folder()).mkdir(QStringLiteral("re.ken")));
        QVERIFY(QFile(h.progressFile() + QStringLiteral("/inside")).open(QIODevice::WriteOnly));
        const progress::LevelRead read = progress::readLevel();
        QCOMPARE(nameOf(read.outcome), nameOf(Outcome::NoFile));
        QCOMPARE(int(read.level), 0);
        GameWindow &g = h.openGame();
        QCOMPARE(int(GameWindowProbe(g).level()), 0);
        QVERIFY(h.messages.isEmpty());
        QVERIFY(QFileInfo(h.progressFile()).isDir());
    }

    // "はじめから" after a picture choice reads the file again. One that
    // cannot be read gives the message, once, and the game keeps the level
    // it had; the next good read is not spoiled by it.
    void restartWithUnreadableFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        for (const auto &[name, content] : unreadableContents())
            QTest::newRow(name) << content;
    }
    void restartWithUnreadableFile()
    {
        QFETCH(QByteArray, content);
        Harness h;
        h.writeProgress("3\r\n");
        GameWindow &g = h.openGame();
        GameWindowProbe p(g);
        QCOMPARE(int(p.level()), 3);
        QVERIFY(h.messages.isEmpty());

        layOut(g, false);
        h.writeProgress(content);
        g.restart();
        QCOMPARE(h.messages, QStringList{ReadError});
        QCOMPARE(h.ends, 0);
        QCOMPARE(int(p.level()), 3);
        QCOMPARE(g.childButton.isEnabled(), true);
        QCOMPARE(h.readProgress(), content);

        layOut(g, false);
        h.writeProgress("4\r\n");
        g.restart();
        QCOMPARE(int(p.level()), 4);
        QCOMPARE(h.messages, QStringList{ReadError});
    }

    // A game opened on an unreadable file starts at 0; a restart once the
    // file is good again reads it.
    void failedLoadThenGoodLoad()
    {
        Harness h;
        h.writeProgress("abc");
        GameWindow &g = h.openGame();
        GameWindowProbe p(g);
        QCOMPARE(h.messages, QStringList{ReadError});
        QCOMPARE(int(p.level()), 0);
        QCOMPARE(g.childButton.isEnabled(), false);
        layOut(g, false);
        h.writeProgress("3\r\n");
        g.restart();
        QCOMPARE(int(p.level()), 3);
        QCOMPARE(g.childButton.isEnabled(), true);
        QCOMPARE(h.messages, QStringList{ReadError});
    }

    void save_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("4") << 4 << QByteArray("\x34\x0D\x0A");
        QTest::newRow("0") << 0 << QByteArray("0\r\n");
        QTest::newRow("7") << 7 << QByteArray("7\r\n");
        QTest::newRow("-3") << -3 << QByteArray("-3\r\n");
        QTest::newRow("largest") << 32767 << QByteArray("32767\r\n");
        QTest::newRow("smallest") << -32768 << QByteArray("-32768\r\n");
    }
    void save()
    {
        QFETCH(int, level);
        QFETCH(QByteArray, bytes);
        Harness h(1024, 768, false);
        QCOMPARE(progress::writeLevel(platform::Integer(level)).written, true);
        QVERIFY(h.messages.isEmpty());
        QCOMPARE(h.readProgress(), bytes);
        // Nothing else beside it: no temporary file left behind.
        QCOMPARE(entriesOf(h.folder()), QStringList{QStringLiteral("re.ken")});
        // And it reads back as what was saved.
        const progress::LevelRead read = progress::readLevel();
        QCOMPARE(nameOf(read.outcome), nameOf(Outcome::Read));
        QCOMPARE(int(read.level), level);
    }

    // A save replaces the whole old file, however long it was.
    void saveReplacesOldFile()
    {
        Harness h(1024, 768, false);
        h.writeProgress(QByteArray(100, '9'));
        QCOMPARE(progress::writeLevel(7).written, true);
        QCOMPARE(h.readProgress(), QByteArray("\x37\x0D\x0A"));
        QCOMPARE(entriesOf(h.folder()), QStringList{QStringLiteral("re.ken")});
    }

    // A folder in the file's place cannot be replaced by a file: the save
    // fails, the folder and what is in it stay.
    void saveOverFolder()
    {
        Harness h(1024, 768, false);
        QVERIFY(QDir(h.folder()).mkdir(QStringLiteral("re.ken")));
        {
            QFile inside(h.progressFile() + QStringLiteral("/keep"));
            QVERIFY(inside.open(QIODevice::WriteOnly));
            inside.write("kept");
        }
        QCOMPARE(progress::writeLevel(4).written, false);
        QCOMPARE(h.ends, 0);
        QVERIFY(QFileInfo(h.progressFile()).isDir());
        QCOMPARE(contentOf(h.progressFile() + QStringLiteral("/keep")), QByteArray("kept"));
        QCOMPARE(entriesOf(h.folder()), QStringList{QStringLiteral("re.ken")});
    }

    // The disk fills up halfway through the save: the save fails, the old
    // progress is still there, whole, and nothing half written is left
    // beside it.
    void saveFailsHalfway()
    {
        Harness h(1024, 768, false);
        h.writeProgress("2\r\n");
        const auto report = inChild(false, NobodyId, [&] {
            // Files may grow to 2 bytes: "32767\r\n" cannot be written.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{2, 2};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                return reportLine(QStringLiteral("setup"), QStringLiteral("no rlimit"));
            const bool written = progress::writeLevel(32767).written;
            return reportLine(QStringLiteral("written"), written ? QStringLiteral("yes") : QStringLiteral("no"))
                   + reportLine(QStringLiteral("ends"), QString::number(h.ends));
        });
        QCOMPARE(report.value(QStringLiteral("setup")), QString());
        QCOMPARE(report.value(QStringLiteral("exit")), QStringLiteral("0"));
        QCOMPARE(report.value(QStringLiteral("written")), QStringLiteral("no"));
        QCOMPARE(report.value(QStringLiteral("ends")), QStringLiteral("0"));
        QCOMPARE(h.readProgress(), QByteArray("2\r\n"));
        QCOMPARE(entriesOf(h.folder()), QStringList{QStringLiteral("re.ken")});
    }

    // A program folder the player may not write (an installation for the
    // whole system), and no own data folder to go to either: the save
    // fails and the old file is left alone. A file the player may not
    // read is unreadable.
    void unwritableEverywhere()
    {
        Harness h(1024, 768, false);
        h.writeProgress("2\r\n");
        const QByteArray folder = QFile::encodeName(h.folder());
        const QByteArray file = QFile::encodeName(h.progressFile());
        QCOMPARE(::chmod(folder.constData(), 0555), 0);
        const auto report = inChild(true, NobodyId, [&] {
            if (!QFileInfo::exists(h.progressFile()))
                return reportLine(QStringLiteral("setup"), QStringLiteral("folder out of reach"));
            // The own data folder would be inside the locked program folder.
            qputenv("XDG_DATA_HOME", folder + "/data");
            QString out;
            const progress::LevelRead read = progress::readLevel();
            out += reportLine(QStringLiteral("outcome"), nameOf(read.outcome));
            out += reportLine(QStringLiteral("loaded"), QString::number(read.level));
            const bool written = progress::writeLevel(4).written;
            out += reportLine(QStringLiteral("written"), written ? QStringLiteral("yes") : QStringLiteral("no"));
            return out;
        });
        QCOMPARE(::chmod(file.constData(), 0), 0);
        const auto unreadable = inChild(true, NobodyId, [&] {
            return reportLine(QStringLiteral("outcome"), nameOf(progress::readLevel().outcome));
        });
        ::chmod(file.constData(), 0644);
        ::chmod(folder.constData(), 0700);
        if (report.value(QStringLiteral("setup")) == QLatin1String("folder out of reach"))
            QSKIP("the temporary folder's parents are closed to the unprivileged user");
        QCOMPARE(report.value(QStringLiteral("exit")), QStringLiteral("0"));
        // Before any own file exists the one beside the program is read.
        QCOMPARE(report.value(QStringLiteral("outcome")), nameOf(Outcome::Read));
        QCOMPARE(report.value(QStringLiteral("loaded")), QStringLiteral("2"));
        QCOMPARE(report.value(QStringLiteral("written")), QStringLiteral("no"));
        QCOMPARE(h.readProgress(), QByteArray("2\r\n"));
        QCOMPARE(entriesOf(h.folder()), QStringList{QStringLiteral("re.ken")});

        QCOMPARE(unreadable.value(QStringLiteral("exit")), QStringLiteral("0"));
        QCOMPARE(unreadable.value(QStringLiteral("outcome")), nameOf(Outcome::Unreadable));
    }

    // The same locked program folder, but with an own data folder: the
    // progress is kept there, read back from there, and the file beside
    // the program is never touched.
    void unwritableProgramFolderUsesOwnFolder()
    {
        Harness h(1024, 768, false);
        h.writeProgress("2\r\n");
        QTemporaryDir data;
        QVERIFY(data.isValid());
        const QByteArray folder = QFile::encodeName(h.folder());
        QCOMPARE(::chmod(folder.constData(), 0555), 0);
        QCOMPARE(::chmod(QFile::encodeName(data.path()).constData(), 0777), 0);
        const auto report = inChild(true, NobodyId, [&] {
            if (!QFileInfo::exists(h.progressFile()))
                return reportLine(QStringLiteral("setup"), QStringLiteral("folder out of reach"));
            qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
            QString out;
            const progress::LevelRead first = progress::readLevel();
            out += reportLine(QStringLiteral("first"), QString::number(first.level));
            const bool written = progress::writeLevel(6).written;
            const progress::LevelRead second = progress::readLevel();
            out += reportLine(QStringLiteral("second"), QString::number(second.level));
            out += reportLine(QStringLiteral("outcomes"), nameOf(first.outcome) + QLatin1Char('|') + nameOf(second.outcome));
            out += reportLine(QStringLiteral("written"), written ? QStringLiteral("yes") : QStringLiteral("no"));
            return out;
        });
        ::chmod(folder.constData(), 0700);
        if (report.value(QStringLiteral("setup")) == QLatin1String("folder out of reach"))
            QSKIP("the temporary folder's parents are closed to the unprivileged user");
        QCOMPARE(report.value(QStringLiteral("exit")), QStringLiteral("0"));
        QCOMPARE(report.value(QStringLiteral("first")), QStringLiteral("2"));
        QCOMPARE(report.value(QStringLiteral("second")), QStringLiteral("6"));
        QCOMPARE(report.value(QStringLiteral("outcomes")), QStringLiteral("read|read"));
        QCOMPARE(report.value(QStringLiteral("written")), QStringLiteral("yes"));
        QCOMPARE(h.readProgress(), QByteArray("2\r\n"));
        QStringList saved;
        QDirIterator it(data.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            saved << it.next();
        QCOMPARE(saved.size(), 1);
        QCOMPARE(QFileInfo(saved.first()).fileName(), QStringLiteral("re.ken"));
        QCOMPARE(contentOf(saved.first()), QByteArray("6\r\n"));
    }

    // The text itself, item by item; `number` is false where no number is
    // read at all.
    void parseLevelText_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("number");
        QTest::addColumn<int>("value");
        QTest::newRow("blanks and a second item") << QByteArray(" 5 ,x") << true << 5;
        QTest::newRow("1,2") << QByteArray("1,2") << true << 1;
        QTest::newRow("+4") << QByteArray("+4") << true << 4;
        QTest::newRow("tabs") << QByteArray("\t6\t\r\n") << true << 6;
        QTest::newRow("line feed only") << QByteArray("7\n8\n") << true << 7;
        QTest::newRow("5.") << QByteArray("5.") << true << 5;
        QTest::newRow(".5 to even") << QByteArray(".5") << true << 0;
        QTest::newRow("1.5 to even") << QByteArray("1.5") << true << 2;
        QTest::newRow("-2.5 to even") << QByteArray("-2.5\r\n") << true << -2;
        QTest::newRow("-0") << QByteArray("-0") << true << 0;
        QTest::newRow("leading zeros") << QByteArray("007\r\n") << true << 7;
        // An empty first item.
        QTest::newRow("line end alone") << QByteArray("\r\n") << false << 0;
        QTest::newRow("nothing") << QByteArray() << false << 0;
        QTest::newRow("blanks alone") << QByteArray("   \r\n5") << false << 0;
        // Not a number.
        QTest::newRow("letters") << QByteArray("abc") << false << 0;
        QTest::newRow("number then letter") << QByteArray("4x\r\n") << false << 0;
        QTest::newRow("sign apart") << QByteArray("- 3") << false << 0;
        QTest::newRow("hex") << QByteArray("0x10") << false << 0;
        QTest::newRow("two points") << QByteArray("1.2.3") << false << 0;
        // Beyond 16 bits.
        QTest::newRow("overflow") << QByteArray("32767.5") << false << 0;
        QTest::newRow("long number") << QByteArray("99999999999999999999") << false << 0;
    }
    void parseLevelText()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, number);
        QFETCH(int, value);
        const std::optional<platform::Integer> got = progress::parseLevelText(content);
        QCOMPARE(got.has_value(), number);
        if (number)
            QCOMPARE(int(*got), value);
    }

    void levelText_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("4") << 4 << QByteArray("4\r\n");
        QTest::newRow("0") << 0 << QByteArray("0\r\n");
        QTest::newRow("-3") << -3 << QByteArray("-3\r\n");
        QTest::newRow("-32768") << -32768 << QByteArray("-32768\r\n");
    }
    void levelText()
    {
        QFETCH(int, level);
        QFETCH(QByteArray, text);
        QCOMPARE(progress::levelText(platform::Integer(level)), text);
        // What is written is read back as the same level.
        const std::optional<platform::Integer> back = progress::parseLevelText(text);
        QVERIFY(back.has_value());
        QCOMPARE(int(*back), level);
    }
};

QTEST_MAIN(TestProgress)
#include "tst_progress.moc"
