// Which language the game speaks: the first of the user's languages it has
// a translation for, else its own Japanese; --lang overrides, and refuses
// what it does not know before any display is needed.
#include "program/CommandLine.h"
#include "program/Language.h"
#include "support/ProgramRuns.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The tests run the built game binary itself, found through the build directory the
// TANAPIKO_BINARY_DIR macro names at compile time.
const QString Program = QStringLiteral(TANAPIKO_BINARY_DIR "/tanapiko");

// The program with no display of any kind and only the given locale
// variables (LANG, LANGUAGE, LC_ALL ...).
ProgramRun run(const QStringList &arguments, const QStringList &locale)
{
    // A fresh directory for XDG_RUNTIME_DIR on each run; it is removed when run returns, after
    // runProgram has finished.
    QTemporaryDir runtime;
    // The environment starts empty rather than from the test's own. Only PATH, HOME, the runtime
    // directory and the given locale variables reach the program, so no display variable is ever
    // passed on.
    QProcessEnvironment environment;
    for (const char *kept : {"PATH", "HOME"})
        environment.insert(QLatin1String(kept), qEnvironmentVariable(kept));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    // Each entry splits at its first '=': "LANGUAGE=de:en" sets LANGUAGE to "de:en", and anything
    // after a later '=' stays in the value. An entry with no '=' sets that name to an empty value.
    for (const QString &variable : locale)
        environment.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    return runProgram(Program, arguments, environment);
}

// The help's second line says what the game is, in the language chosen.
const QMap<QString, QString> HelpLine = {
    {QString(), QStringLiteral("A jigsaw-puzzle game for children from three years old and their parents.")},
    {QStringLiteral("de"), QStringLiteral("Ein Puzzlespiel für Kinder ab drei Jahren und ihre Eltern.")},
    {QStringLiteral("fr"), QStringLiteral("Un jeu de puzzle pour les enfants dès trois ans et leurs parents.")},
    {QStringLiteral("es"), QStringLiteral("Un juego de rompecabezas para niños desde los tres años y sus padres.")},
    {QStringLiteral("zh_CN"), QStringLiteral("一款给三岁以上的孩子和父母一起玩的拼图游戏。")},
};

} // namespace

// Three layers are tested: language::chooseTranslation on its own, parseCommandLine's handling of
// --lang, and the real program printing its help or refusing a code.
class TestLanguage : public QObject {
    Q_OBJECT

private slots:
    void chooseTranslation_data()
    {
        QTest::addColumn<QStringList>("languages"); // as QLocale::uiLanguages() lists them
        QTest::addColumn<QString>("chosen");        // empty: the game's own Japanese
        // Each row pairs a list ordered as QLocale::uiLanguages() would give it with the code
        // expected back. The first listed language with a translation wins.
        const auto row = [](const char *name, QStringList languages, const char *chosen) {
            QTest::newRow(name) << languages << QString::fromLatin1(chosen);
        };
        row("de_DE", {"de-DE", "de-Latn-DE", "de"}, "de");
        row("LANGUAGE=de:en", {"de", "de-Latn-DE", "de-DE", "en", "en-Latn-US", "en-US"}, "de");
        row("LANGUAGE=fr:en", {"fr", "fr-Latn-FR", "fr-FR", "en"}, "fr");
        // English is a translation of its own here: en_GB yields "en", not the original.
        row("en_GB", {"en-GB", "en-Latn-GB", "en"}, "en");
        row("es_MX", {"es-MX", "es-Latn-MX", "es"}, "es");
        row("fr_CA", {"fr-CA"}, "fr");
        // A POSIX locale name with an encoding and a modifier still reduces to its language, de.
        row("de_AT with its encoding", {"de_AT.UTF-8@euro"}, "de");
        row("zh_CN", {"zh-CN", "zh-Hans-CN", "zh"}, "zh_CN");
        row("zh-Hans-CN first", {"zh-Hans-CN"}, "zh_CN");
        row("zh_CN as a locale name", {"zh_CN"}, "zh_CN");
        row("zh-SG", {"zh-SG"}, "zh_CN");
        row("zh alone", {"zh"}, "zh_CN");
        // Traditional Chinese (zh-TW, zh-Hant) is not served by zh_CN, so with nothing else listed
        // the original is chosen.
        row("zh_TW has no translation", {"zh-TW", "zh-Hant-TW"}, "");
        // An untranslated zh-HK does not end the search; the next entry, en-US, gives English.
        row("zh_HK, then English", {"zh-HK", "zh-Hant-HK", "en-US"}, "en");
        // zh-Hant is skipped and the zh-Hans after it matches zh_CN.
        row("zh-Hant then zh-Hans", {"zh-Hant", "zh-Hans"}, "zh_CN");
        row("ja_JP", {"ja-JP", "ja-Jpan-JP", "ja"}, "");
        // Order decides: Japanese listed first picks the original even though English follows; the
        // next row reverses the order and gets "en".
        row("Japanese before English", {"ja", "en-US"}, "");
        row("English before Japanese", {"en-US", "ja"}, "en");
        // The C and POSIX locales, and an empty list, all give the original.
        row("C", {"C"}, "");
        row("POSIX", {"POSIX"}, "");
        row("nothing", {}, "");
        // Portuguese has no translation, so the search falls through pt-BR and pt to the es after
        // them.
        row("pt_BR falls to Spanish", {"pt-BR", "pt-Latn-BR", "pt", "es", "es-ES"}, "es");
        row("only languages it lacks", {"nl-NL", "pt"}, "");
        // An empty tag and a one-letter tag are passed over rather than stopping the search.
        row("a stray tag", {"", "x", "de"}, "de");
    }
    void chooseTranslation()
    {
        QFETCH(QStringList, languages);
        QFETCH(QString, chosen);
        // The result must match exactly; an empty string stands for the original Japanese.
        QCOMPARE(language::chooseTranslation(languages), chosen);
    }

    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("language"); // accepted: what --lang holds; refused: the value named
        // One row for each code language::codes() returns, in both the separate and the joined
        // form.
        for (const QString &code : language::codes()) {
            QTest::newRow(qPrintable("--lang " + code)) << QStringList{"--lang", code} << true << code;
            QTest::newRow(qPrintable("--lang=" + code)) << QStringList{"--lang=" + code} << true << code;
        }
        // Qt's own options and --zoom around --lang do not disturb its value.
        QTest::newRow("with --zoom and Qt's") << QStringList{"-platform", "offscreen", "--lang", "de", "--zoom", "2"} << true << "de";
        // When --lang is repeated, the last one counts.
        QTest::newRow("the last one") << QStringList{"--lang", "de", "--lang", "fr"} << true << "fr";
        QTest::newRow("xx") << QStringList{"--lang", "xx"} << false << "xx";
        // Only the exact codes are taken: a hyphen instead of an underscore, upper case, or a
        // region added are all refused, even where chooseTranslation would map them.
        QTest::newRow("zh-CN") << QStringList{"--lang", "zh-CN"} << false << "zh-CN";
        QTest::newRow("DE") << QStringList{"--lang=DE"} << false << "DE";
        QTest::newRow("de_DE") << QStringList{"--lang", "de_DE"} << false << "de_DE";
        QTest::newRow("empty") << QStringList{"--lang="} << false << "";
        // --lang with nothing after it is refused, and the message names an empty value.
        QTest::newRow("alone") << QStringList{"--lang"} << false << "";
        // The argument after --lang is taken as its value even when it looks like an option, so
        // the refusal names "--zoom".
        QTest::newRow("zoom taken for a code") << QStringList{"--lang", "--zoom", "2"} << false << "--zoom";
    }
    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, accepted);
        QFETCH(QString, language);
        const CommandLine line = parseCommandLine(arguments);
        if (accepted) {
            // The enums are cast to int so QCOMPARE can print them on failure.
            QCOMPARE(int(line.action), int(CommandLine::Action::Play));
            // value_or("none") makes a missing language fail visibly, since every accepted row
            // expects a code.
            QCOMPARE(line.language.value_or(QStringLiteral("none")), language);
        } else {
            QCOMPARE(int(line.action), int(CommandLine::Action::RefuseValue));
            // parseCommandLine's message has no trailing newline; programRefuses expects the
            // program to add one when it prints it.
            QCOMPARE(line.error, QStringLiteral("tanapiko: --lang takes one of ja, en, de, fr, es, zh_CN, not '%1'").arg(language));
        }
    }

    // The program itself, without a display: the help in the language the
    // locale or --lang chose; a code it does not know is refused on one line
    // with status 2.
    void programSpeaks_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("locale");
        // An empty value selects HelpLine's entry under the empty key.
        QTest::addColumn<QString>("language"); // of the help; empty: the original
        const auto row = [](const char *name, QStringList arguments, QStringList locale, const char *language) {
            QTest::newRow(name) << arguments << locale << QString::fromLatin1(language);
        };
        row("LANG=de_DE", {"--help"}, {"LANG=de_DE.UTF-8"}, "de");
        // LANGUAGE outranks LANG.
        row("LANGUAGE=de:en", {"--help"}, {"LANG=en_US.UTF-8", "LANGUAGE=de:en"}, "de");
        row("LANGUAGE=pt_BR:es", {"--help"}, {"LANG=pt_BR.UTF-8", "LANGUAGE=pt_BR:es"}, "es");
        // LC_ALL outranks LANG.
        row("LC_ALL=fr over LANG=de", {"--help"}, {"LC_ALL=fr_FR.UTF-8", "LANG=de_DE.UTF-8"}, "fr");
        row("LANG=zh_CN", {"--help"}, {"LANG=zh_CN.UTF-8"}, "zh_CN");
        row("LANG=C", {"--help"}, {"LANG=C"}, "");
        row("no locale at all", {"--help"}, {}, "");
        // With LANG=C, LANGUAGE is not consulted and the original is shown.
        row("C, whatever LANGUAGE says", {"--help"}, {"LANG=C", "LANGUAGE=de:en"}, "");
        // Japanese first in LANGUAGE gives the original, though German follows it.
        row("LANG=ja_JP", {"--help"}, {"LANG=ja_JP.UTF-8", "LANGUAGE=ja:de"}, "");
        row("--lang fr over LANG=de", {"--lang", "fr", "--help"}, {"LANG=de_DE.UTF-8"}, "fr");
        // --lang takes effect even when it comes after --help.
        row("--help --lang=es", {"--help", "--lang=es"}, {"LANG=C"}, "es");
        // --lang ja overrides a German locale and gives the original.
        row("--lang ja over LANG=de", {"--lang", "ja", "--help"}, {"LANG=de_DE.UTF-8"}, "");
    }
    void programSpeaks()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, locale);
        QFETCH(QString, language);
        const ProgramRun result = run(arguments, locale);
        // The help ends the program with status 0 and writes nothing to stderr.
        QCOMPARE(result.status, 0);
        QCOMPARE(result.err, QString());
        // lines.value(i) returns an empty string past the end, so short output fails the
        // comparison instead of crashing.
        const QStringList lines = result.out.split(QLatin1Char('\n'));
        // The usage line stays the same in every language.
        QCOMPARE(lines.value(0), QStringLiteral("Usage: tanapiko [--zoom F] [--lang CODE] [Qt options] [PHOTO...]"));
        QCOMPARE(lines.value(1), HelpLine.value(language));
        // The options keep their names in every language.
        for (const char *option : {"  --zoom F ", "  --lang CODE ", "  -h, --help ", "  --version "})
            QVERIFY2(result.out.contains(QLatin1String(option)), option);
    }

    void programRefuses_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("value");
        // tlh is not among the known codes, so it is refused like any other.
        QTest::newRow("xx") << QStringList{"--lang", "xx"} << "xx";
        QTest::newRow("=klingon") << QStringList{"--lang=tlh"} << "tlh";
        QTest::newRow("alone") << QStringList{"--lang"} << "";
        // The refusal names the bad value even when game options follow it.
        QTest::newRow("before a game's options") << QStringList{"--lang", "en_US", "--zoom", "2"} << "en_US";
    }
    void programRefuses()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, value);
        // The locale is German, but the expected refusal is in English.
        const ProgramRun result = run(arguments, {QStringLiteral("LANG=de_DE.UTF-8")});
        // A refusal exits with status 2, prints nothing to stdout, and writes exactly one
        // newline-terminated line to stderr.
        QCOMPARE(result.status, 2);
        QCOMPARE(result.out, QString());
        QCOMPARE(result.err, QStringLiteral("tanapiko: --lang takes one of ja, en, de, fr, es, zh_CN, not '%1'\n").arg(value));
    }
};

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
