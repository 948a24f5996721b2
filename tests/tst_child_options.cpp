// --pieces N and --shape square|jigsaw: the child's puzzle for one run,
// leaving the kept choice alone. A value the game does not know is refused
// on one line of standard error with status 2, before any display is needed.
#include "program/CommandLine.h"
#include "support/ProgramRuns.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The program built beside the tests; the folder comes from the build and is joined to the name as
// one string literal.
const QString Program = QStringLiteral(TANAPIKO_BINARY_DIR "/tanapiko");

// Starts the program itself with a bare environment and returns what it said and its status.
ProgramRun run(const QStringList &arguments)
{
    // Removed when run returns, so each run has a runtime folder of its own that no other run has
    // touched.
    QTemporaryDir runtime;
    // Begun empty rather than from the caller's, so only PATH, HOME, the runtime folder and LANG
    // reach the program.
    QProcessEnvironment environment;
    for (const char *kept : {"PATH", "HOME"})
        environment.insert(QLatin1String(kept), qEnvironmentVariable(kept));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    // The C locale, so the run does not take the caller's language settings.
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    return runProgram(Program, arguments, environment);
}

// %1 is the value refused, as given; a missing or empty value leaves the quotes empty: ''.
const QString PiecesRefusal = QStringLiteral("tanapiko: --pieces takes one of 4, 9, 16, 25, 36, 49, 64, 81, 100, not '%1'");
const QString ShapeRefusal = QStringLiteral("tanapiko: --shape takes square or jigsaw, not '%1'");

} // namespace

class TestChildOptions : public QObject {
    Q_OBJECT

private slots:
    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // The side of the square grid: the pieces asked for are grid × grid.
        QTest::addColumn<int>("grid");    // 0: none asked for
        QTest::addColumn<QString>("shape"); // empty: none asked for
        QTest::addColumn<QString>("error"); // empty: accepted
        // One row for each count accepted: grid 2 gives "--pieces 4", grid 7 "--pieces 49", up to
        // grid 10 for 100.
        for (int grid = 2; grid <= 10; ++grid) {
            const QString pieces = QString::number(grid * grid);
            QTest::newRow(qPrintable("--pieces " + pieces)) << QStringList{"--pieces", pieces} << grid << QString() << QString();
        }
        QTest::newRow("--pieces=16") << QStringList{"--pieces=16"} << 4 << QString() << QString();
        QTest::newRow("--shape square") << QStringList{"--shape", "square"} << 0 << "square" << QString();
        QTest::newRow("--shape=jigsaw") << QStringList{"--shape=jigsaw"} << 0 << "jigsaw" << QString();
        // Options that are not the child's puzzle stay in the line and are passed over; 49 pieces
        // reads back as grid 7.
        QTest::newRow("both, among others") << QStringList{"-platform", "offscreen", "--pieces", "49", "--zoom", "2", "--shape", "jigsaw"}
                                            << 7 << "jigsaw" << QString();
        // Given twice, the later one holds: 4 then 100 reads back as grid 10.
        QTest::newRow("the last one") << QStringList{"--pieces", "4", "--pieces", "100"} << 10 << QString() << QString();
        // Counts not on the list, and good counts written with a sign, a space, a leading zero, a
        // decimal point, in hexadecimal, as a word or with a full-width digit, are each refused
        // and quoted back as given.
        for (const char *value : {"10", "0", "1", "8", "121", "-9", "+9", " 9", "09", "9.0", "nine", "0x10", "９", ""}) {
            QTest::newRow(qPrintable(QStringLiteral("--pieces '%1'").arg(QString::fromUtf8(value))))
                << QStringList{"--pieces", QString::fromUtf8(value)} << 0 << QString() << PiecesRefusal.arg(QString::fromUtf8(value));
        }
        QTest::newRow("--pieces alone") << QStringList{"--pieces"} << 0 << QString() << PiecesRefusal.arg(QString());
        QTest::newRow("--pieces=") << QStringList{"--pieces="} << 0 << QString() << PiecesRefusal.arg(QString());
        // An option in the value's place is not taken as the value; it is the one quoted.
        QTest::newRow("--pieces takes no option") << QStringList{"--pieces", "--shape", "jigsaw"} << 0 << QString() << PiecesRefusal.arg("--shape");
        // Shape words must match exactly: other case, a plural or a trailing space is refused.
        for (const char *value : {"round", "Square", "JIGSAW", "squares", "", "jigsaw "})
            QTest::newRow(qPrintable(QStringLiteral("--shape '%1'").arg(QLatin1String(value))))
                << QStringList{"--shape", QLatin1String(value)} << 0 << QString() << ShapeRefusal.arg(QLatin1String(value));
        QTest::newRow("--shape alone") << QStringList{"--shape"} << 0 << QString() << ShapeRefusal.arg(QString());
    }
    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, grid);
        QFETCH(QString, shape);
        QFETCH(QString, error);
        // Parsed here, without starting the program.
        const CommandLine line = parseCommandLine(arguments);
        if (!error.isEmpty()) {
            QCOMPARE(int(line.action), int(CommandLine::Action::RefuseValue));
            QCOMPARE(line.error, error);
            return;
        }
        QCOMPARE(int(line.action), int(CommandLine::Action::Play));
        // value_or(0) makes a line with no --pieces compare equal to a row's 0.
        QCOMPARE(line.childGrid.value_or(0), grid);
        // The choice read back as the row's word; no choice gives the empty string, as the row
        // does.
        const QString shapeRead = !line.childShape ? QString()
                                  : *line.childShape == PieceShape::Jigsaw ? QStringLiteral("jigsaw")
                                                                           : QStringLiteral("square");
        QCOMPARE(shapeRead, shape);
        // No line here names a photo.
        QVERIFY(line.photos.isEmpty());
    }

    // The program itself: refused on one line, status 2, nothing else said.
    void programRefuses_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error");
        QTest::newRow("--pieces 10") << QStringList{"--pieces", "10"} << PiecesRefusal.arg("10");
        // Only the refusal of --pieces= is said, though a good --shape follows it.
        QTest::newRow("--pieces= before a good --shape") << QStringList{"--pieces=", "--shape", "jigsaw"} << PiecesRefusal.arg(QString());
        QTest::newRow("--shape round") << QStringList{"--shape", "round"} << ShapeRefusal.arg("round");
    }
    void programRefuses()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, error);
        const ProgramRun result = run(arguments);
        QCOMPARE(result.status, 2);
        QCOMPARE(result.out, QString());
        // Exactly the refusal and one newline on standard error.
        QCOMPARE(result.err, error + QLatin1Char('\n'));
    }

    void helpNamesThem()
    {
        const ProgramRun result = run({QStringLiteral("--help")});
        QCOMPARE(result.status, 0);
        // On a miss, the whole help text is printed with the failure.
        QVERIFY2(result.out.contains(QLatin1String("  --pieces N   cut the child's puzzle into N pieces this time: 4, 9, 16, 25, 36, 49, 64, 81, 100\n")), qPrintable(result.out));
        QVERIFY2(result.out.contains(QLatin1String("  --shape S    the child's pieces this time: square or jigsaw\n")), qPrintable(result.out));
    }
};

QTEST_MAIN(TestChildOptions)
#include "tst_child_options.moc"
