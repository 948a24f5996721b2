// The progress file "re.ken": what each content gives when the game starts,
// what a save writes, and that a failed save never costs the old progress.
#include "support/ErrorNumber.h"
#include "support/Harness.h"
#include "support/Unprivileged.h"

#include "progress/LevelText.h"
#include "progress/ProgressFile.h"
#include "platform/RuntimeError.h"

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

const QString ReadError = QStringLiteral("読込エラーです。");
const QString WriteError = QStringLiteral("書込エラーです。");
constexpr Module1::Integer Sentinel = 5; // "unchanged" is told apart from a load of 0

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

class TestProgress : public QObject {
    Q_OBJECT

private slots:
    // What the game finds in re.ken when it starts.
    void load_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("failure");

        QTest::newRow("no file") << false << QByteArray() << 0 << false;
        for (int n = 0; n <= 7; ++n)
            QTest::addRow("%d", n) << true << QByteArray::number(n) + "\r\n" << n << false;
        QTest::newRow("9") << true << QByteArray("9\r\n") << 9 << false;
        QTest::newRow("-3") << true << QByteArray("-3\r\n") << -3 << false;
        QTest::newRow("no line end") << true << QByteArray("6") << 6 << false;
        QTest::newRow("blanks") << true << QByteArray("  4 \r\n") << 4 << false;
        QTest::newRow("two items") << true << QByteArray("3,5\r\n") << 3 << false;
        QTest::newRow("3.7") << true << QByteArray("3.7") << 4 << false;
        QTest::newRow("2.5") << true << QByteArray("2.5") << 2 << false;
        QTest::newRow("3.5") << true << QByteArray("3.5\r\n") << 4 << false;
        QTest::newRow("largest") << true << QByteArray("32767\r\n") << 32767 << false;
        QTest::newRow("smallest") << true << QByteArray("-32768\r\n") << -32768 << false;
        // Only the start is read, however much follows.
        QTest::newRow("long tail") << true << QByteArray("5\r\n") + QByteArray(1 << 20, 'x') << 5 << false;

        QTest::newRow("empty file") << true << QByteArray() << int(Sentinel) << true;
        QTest::newRow("line end only") << true << QByteArray("\r\n") << int(Sentinel) << true;
        QTest::newRow("abc") << true << QByteArray("abc") << int(Sentinel) << true;
        QTest::newRow("40000") << true << QByteArray("40000") << int(Sentinel) << true;
        QTest::newRow("32768") << true << QByteArray("32768\r\n") << int(Sentinel) << true;
        QTest::newRow("binary junk") << true << QByteArray::fromHex("00ff1389504e471a0007") << int(Sentinel)
                                     << true;
        QTest::newRow("a long line of junk") << true << QByteArray(10000, 'z') << int(Sentinel) << true;
    }
    void load()
    {
        QFETCH(bool, present);
        QFETCH(QByteArray, content);
        QFETCH(int, level);
        QFETCH(bool, failure);
        Harness h(1024, 768, false);
        if (present)
            h.writeProgress(content);
        Module1::level = Sentinel;
        Module1::LoadLevel();
        QCOMPARE(int(Module1::level), level);
        QCOMPARE(h.messages, failure ? QStringList{ReadError} : QStringList{});
        QCOMPARE(h.ends, 0);
        // Reading never writes: the file is as it was, or still absent.
        QCOMPARE(QFile::exists(h.progressFile()), present);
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
        Module1::level = Sentinel;
        Module1::LoadLevel();
        QCOMPARE(int(Module1::level), 0);
        QVERIFY(h.messages.isEmpty());
        QVERIFY(QFileInfo(h.progressFile()).isDir());
    }

    // One bad read does not spoil the next.
    void failedLoadThenGoodLoad()
    {
        Harness h(1024, 768, false);
        h.writeProgress("abc");
        Module1::level = Sentinel;
        Module1::LoadLevel();
        QCOMPARE(h.messages, QStringList{ReadError});
        h.writeProgress("3\r\n");
        Module1::LoadLevel();
        QCOMPARE(int(Module1::level), 3);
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
        Module1::level = Module1::Integer(level);
        Module1::SaveLevel();
        QVERIFY(h.messages.isEmpty());
        QCOMPARE(h.readProgress(), bytes);
        // Nothing else beside it: no temporary file left behind.
        QCOMPARE(entriesOf(h.folder()), QStringList{QStringLiteral("re.ken")});
        // And it reads back as what was saved.
        Module1::level = Sentinel == level ? 0 : Sentinel;
        Module1::LoadLevel();
        QCOMPARE(int(Module1::level), level);
        QVERIFY(h.messages.isEmpty());
    }

    // A save replaces the whole old file, however long it was.
    void saveReplacesOldFile()
    {
        Harness h(1024, 768, false);
        h.writeProgress(QByteArray(100, '9'));
        Module1::level = 7;
        Module1::SaveLevel();
        QVERIFY(h.messages.isEmpty());
        QCOMPARE(h.readProgress(), QByteArray("\x37\x0D\x0A"));
        QCOMPARE(entriesOf(h.folder()), QStringList{QStringLiteral("re.ken")});
    }

    // A folder in the file's place cannot be replaced by a file: the save
    // fails with the message, the folder and what is in it stay.
    void saveOverFolder()
    {
        Harness h(1024, 768, false);
        QVERIFY(QDir(h.folder()).mkdir(QStringLiteral("re.ken")));
        {
            QFile inside(h.progressFile() + QStringLiteral("/keep"));
            QVERIFY(inside.open(QIODevice::WriteOnly));
            inside.write("kept");
        }
        Module1::level = 4;
        Module1::SaveLevel();
        QCOMPARE(h.messages, QStringList{WriteError});
        QCOMPARE(h.ends, 0);
        QVERIFY(QFileInfo(h.progressFile()).isDir());
        QCOMPARE(contentOf(h.progressFile() + QStringLiteral("/keep")), QByteArray("kept"));
        QCOMPARE(entriesOf(h.folder()), QStringList{QStringLiteral("re.ken")});
        QCOMPARE(int(Module1::level), 4);
    }

    // The disk fills up halfway through the save: the old progress is
    // still there, whole, and nothing half written is left beside it.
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
            Module1::level = 32767;
            Module1::SaveLevel();
            return reportLine(QStringLiteral("messages"), h.messages.join(QLatin1Char('|')))
                   + reportLine(QStringLiteral("ends"), QString::number(h.ends));
        });
        QCOMPARE(report.value(QStringLiteral("setup")), QString());
        QCOMPARE(report.value(QStringLiteral("exit")), QStringLiteral("0"));
        QCOMPARE(report.value(QStringLiteral("messages")), WriteError);
        QCOMPARE(report.value(QStringLiteral("ends")), QStringLiteral("0"));
        QCOMPARE(h.readProgress(), QByteArray("2\r\n"));
        QCOMPARE(entriesOf(h.folder()), QStringList{QStringLiteral("re.ken")});
    }

    // A program folder the player may not write (an installation for the
    // whole system), and no own data folder to go to either: the save
    // fails with the message and the old file is left alone. A file the
    // player may not read is a read error.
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
            Module1::level = Sentinel;
            Module1::LoadLevel();
            out += reportLine(QStringLiteral("loaded"), QString::number(Module1::level));
            Module1::level = 4;
            Module1::SaveLevel();
            out += reportLine(QStringLiteral("messages"), h.messages.join(QLatin1Char('|')));
            return out;
        });
        QCOMPARE(::chmod(file.constData(), 0), 0);
        const auto unreadable = inChild(true, NobodyId, [&] {
            Module1::level = Sentinel;
            Module1::LoadLevel();
            return reportLine(QStringLiteral("loaded"), QString::number(Module1::level))
                   + reportLine(QStringLiteral("messages"), h.messages.join(QLatin1Char('|')));
        });
        ::chmod(file.constData(), 0644);
        ::chmod(folder.constData(), 0700);
        if (report.value(QStringLiteral("setup")) == QLatin1String("folder out of reach"))
            QSKIP("the temporary folder's parents are closed to the unprivileged user");
        QCOMPARE(report.value(QStringLiteral("exit")), QStringLiteral("0"));
        // Before any own file exists the one beside the program is read.
        QCOMPARE(report.value(QStringLiteral("loaded")), QStringLiteral("2"));
        QCOMPARE(report.value(QStringLiteral("messages")), WriteError);
        QCOMPARE(h.readProgress(), QByteArray("2\r\n"));
        QCOMPARE(entriesOf(h.folder()), QStringList{QStringLiteral("re.ken")});

        QCOMPARE(unreadable.value(QStringLiteral("exit")), QStringLiteral("0"));
        QCOMPARE(unreadable.value(QStringLiteral("loaded")), QString::number(Sentinel));
        QCOMPARE(unreadable.value(QStringLiteral("messages")), ReadError);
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
            Module1::level = Sentinel;
            Module1::LoadLevel();
            out += reportLine(QStringLiteral("first"), QString::number(Module1::level));
            Module1::level = 6;
            Module1::SaveLevel();
            Module1::level = Sentinel;
            Module1::LoadLevel();
            out += reportLine(QStringLiteral("second"), QString::number(Module1::level));
            out += reportLine(QStringLiteral("messages"), h.messages.join(QLatin1Char('|')));
            return out;
        });
        ::chmod(folder.constData(), 0700);
        if (report.value(QStringLiteral("setup")) == QLatin1String("folder out of reach"))
            QSKIP("the temporary folder's parents are closed to the unprivileged user");
        QCOMPARE(report.value(QStringLiteral("exit")), QStringLiteral("0"));
        QCOMPARE(report.value(QStringLiteral("first")), QStringLiteral("2"));
        QCOMPARE(report.value(QStringLiteral("second")), QStringLiteral("6"));
        QCOMPARE(report.value(QStringLiteral("messages")), QString());
        QCOMPARE(h.readProgress(), QByteArray("2\r\n"));
        QStringList saved;
        QDirIterator it(data.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            saved << it.next();
        QCOMPARE(saved.size(), 1);
        QCOMPARE(QFileInfo(saved.first()).fileName(), QStringLiteral("re.ken"));
        QCOMPARE(contentOf(saved.first()), QByteArray("6\r\n"));
    }

    // The text itself, item by item.
    void parseLevelText_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("error");
        QTest::newRow("blanks and a second item") << QByteArray(" 5 ,x") << 5 << 0;
        QTest::newRow("1,2") << QByteArray("1,2") << 1 << 0;
        QTest::newRow("+4") << QByteArray("+4") << 4 << 0;
        QTest::newRow("tabs") << QByteArray("\t6\t\r\n") << 6 << 0;
        QTest::newRow("line feed only") << QByteArray("7\n8\n") << 7 << 0;
        QTest::newRow("5.") << QByteArray("5.") << 5 << 0;
        QTest::newRow(".5 to even") << QByteArray(".5") << 0 << 0;
        QTest::newRow("1.5 to even") << QByteArray("1.5") << 2 << 0;
        QTest::newRow("-2.5 to even") << QByteArray("-2.5\r\n") << -2 << 0;
        QTest::newRow("-0") << QByteArray("-0") << 0 << 0;
        QTest::newRow("leading zeros") << QByteArray("007\r\n") << 7 << 0;
        QTest::newRow("line end alone") << QByteArray("\r\n") << 0 << int(platform::RuntimeError::InputPastEndOfFile);
        QTest::newRow("nothing") << QByteArray() << 0 << int(platform::RuntimeError::InputPastEndOfFile);
        QTest::newRow("blanks alone") << QByteArray("   \r\n5") << 0
                                      << int(platform::RuntimeError::InputPastEndOfFile);
        QTest::newRow("letters") << QByteArray("abc") << 0 << 13;
        QTest::newRow("number then letter") << QByteArray("4x\r\n") << 0 << 13;
        QTest::newRow("sign apart") << QByteArray("- 3") << 0 << 13;
        QTest::newRow("hex") << QByteArray("0x10") << 0 << 13;
        QTest::newRow("two points") << QByteArray("1.2.3") << 0 << 13;
        QTest::newRow("overflow") << QByteArray("32767.5") << 0 << int(platform::RuntimeError::Overflow);
        QTest::newRow("long number") << QByteArray("99999999999999999999") << 0
                                     << int(platform::RuntimeError::Overflow);
    }
    void parseLevelText()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, value);
        QFETCH(int, error);
        platform::Integer got = -999;
        QCOMPARE(errorNumberOf([&] { got = progress::parseLevelText(content); }), error);
        if (error == 0)
            QCOMPARE(int(got), value);
        else
            QCOMPARE(int(got), -999);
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
        QCOMPARE(int(progress::parseLevelText(text)), level);
    }
};

QTEST_MAIN(TestProgress)
#include "tst_progress.moc"
