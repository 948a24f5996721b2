// The translations: each one compiled in loads, every text in the sources
// has a finished translation in every language, the windows played through
// in a language show no Japanese left, and without a translation the game
// is the Japanese one it always was.
#include "support/ShownTexts.h"
#include "program/Language.h"
#include "platform/Fonts.h"

#include <QDir>
#include <QFont>
#include <QLibraryInfo>
#include <QProcess>
#include <QRawFont>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include <map>
#include <set>

namespace {

const QStringList Translations = {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr"),
                                  QStringLiteral("es"), QStringLiteral("zh_CN")};

struct Message {
    QString context;
    QString source;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete"; empty when done
    bool operator<(const Message &other) const
    {
        return std::tie(context, source) < std::tie(other.context, other.source);
    }
};

std::vector<Message> readTs(const QString &path, QString *language = nullptr)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    std::vector<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (xml.isEndElement() && xml.name() == QLatin1String("message"))
            messages.push_back(message);
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("TS") && language)
            *language = xml.attributes().value(QLatin1String("language")).toString();
        else if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
            message = Message{context, {}, {}, {}};
        else if (xml.name() == QLatin1String("source"))
            message.source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            message.translation = xml.readElementText();
        }
    }
    return messages;
}

QString tsPath(const QString &language)
{
    return sourcePath(QStringLiteral("translations/tanapiko_%1.ts").arg(language));
}

// The %1, %2 ... of a text, in order of number.
QStringList placeholders(const QString &text)
{
    QStringList found;
    static const QRegularExpression number(QStringLiteral("%[0-9]"));
    for (const QRegularExpressionMatch &match : number.globalMatch(text))
        found << match.captured();
    found.sort();
    return found;
}

bool inRange(QChar c, ushort low, ushort high)
{
    return c.unicode() >= low && c.unicode() <= high;
}

// Kana only Japanese writes; in every language but Chinese, any CJK
// ideograph or full-width form too.
bool writtenInJapanese(const QString &text, const QString &language)
{
    for (const QChar c : text) {
        if (inRange(c, 0x3040, 0x30FF) || inRange(c, 0xFF65, 0xFF9F))
            return true;
        if (language != QLatin1String("zh_CN") && (inRange(c, 0x4E00, 0x9FFF) || inRange(c, 0xFF01, 0xFF5E)))
            return true;
    }
    return false;
}

// The game's own texts: the sources in the translations.
QSet<QString> japaneseSources()
{
    QSet<QString> sources;
    for (const Message &message : readTs(tsPath(QStringLiteral("en"))))
        if (writtenInJapanese(message.source, QStringLiteral("en")))
            sources.insert(message.source);
    return sources;
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { language::install({}); }

    // Each .qm is in the program; installing it translates the game's texts
    // and, where Debian's qt6-translations-l10n is installed, Qt's own.
    void eachTranslationLoads_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("cancel"); // Qt's own word, in that language
        const QStringList cancel = {"Cancel", "Abbrechen", "Annuler", "Cancelar", "取消"};
        for (int i = 0; i < Translations.size(); ++i)
            QTest::newRow(qPrintable(Translations[i])) << Translations[i] << cancel[i];
    }
    void eachTranslationLoads()
    {
        QFETCH(QString, language);
        QFETCH(QString, cancel);
        QTranslator compiled;
        QVERIFY(compiled.load(QStringLiteral(":/translations/tanapiko_%1.qm").arg(language)));
        QVERIFY(!compiled.isEmpty());
        QCOMPARE(compiled.language(), language);

        QVERIFY(language::install(language));
        QCOMPARE(QCoreApplication::translate("GameWindow", "おわり").isEmpty(), false);
        QCOMPARE(writtenInJapanese(QCoreApplication::translate("GameWindow", "おわり"), language), false);
        const QString qtTranslations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        if (QFile::exists(qtTranslations + QStringLiteral("/qtbase_%1.qm").arg(language)))
            QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
        // Chinese type for Chinese, the Japanese design font's stand-ins
        // otherwise (Qt keeps the names in lower case).
        const QString designFont = QStringLiteral("ＭＳ Ｐゴシック");
        QCOMPARE(QFont::substitutes(designFont).first().compare(QLatin1String("IPAPGothic"), Qt::CaseInsensitive) == 0, language != QLatin1String("zh_CN"));
        QVERIFY(language::install({}));
        QCOMPARE(QFont::substitutes(designFont).first().toLower(), QStringLiteral("ipapgothic"));
        QCOMPARE(QCoreApplication::translate("GameWindow", "おわり"), QStringLiteral("おわり"));
        // With its own Japanese, Qt's dialogs speak Japanese too.
        if (QFile::exists(qtTranslations + QStringLiteral("/qtbase_ja.qm")))
            QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("キャンセル"));
    }

    // Every message of every .ts is translated and done, keeps its %1 ...
    // and its line breaks; every language has the same messages, which are
    // those lupdate finds in the sources today (translations/update.sh was
    // run after the last text was added or changed).
    void everyTextHasAFinishedTranslation()
    {
        QTemporaryDir scratch;
        const QString fresh = scratch.filePath(QStringLiteral("fresh.ts"));
        QProcess lupdate;
        lupdate.setWorkingDirectory(sourcePath(QString()));
        lupdate.start(QLibraryInfo::path(QLibraryInfo::BinariesPath) + QStringLiteral("/lupdate"),
                      {"-silent", "-source-language", "ja", "-locations", "none", "-extensions", "cpp,h", "platform",
                       "progress", "album", "game", "windows", "program", "-ts", fresh});
        QVERIFY2(lupdate.waitForFinished(60000), "lupdate (qt6-l10n-tools) did not run");
        QCOMPARE(lupdate.exitCode(), 0);
        std::set<Message> inSources;
        for (const Message &message : readTs(fresh))
            inSources.insert(message);
        QVERIFY(inSources.size() > 40);

        for (const QString &language : Translations) {
            QString declared;
            const std::vector<Message> messages = readTs(tsPath(language), &declared);
            QCOMPARE(declared, language);
            std::set<Message> shipped(messages.begin(), messages.end());
            for (const Message &message : inSources)
                QVERIFY2(shipped.count(message), qPrintable(language + ": not in the .ts: " + message.source));
            for (const Message &message : messages) {
                const QString what = language + QLatin1String(": ") + message.context + QLatin1String(" / ") + message.source;
                QVERIFY2(inSources.count(message), qPrintable(what + " is no longer in the sources"));
                QVERIFY2(message.type.isEmpty(), qPrintable(what + " is " + message.type));
                QVERIFY2(!message.translation.trimmed().isEmpty(), qPrintable(what + " has no translation"));
                QVERIFY2(!writtenInJapanese(message.translation, language), qPrintable(what + ": " + message.translation));
                QCOMPARE(placeholders(message.translation), placeholders(message.source));
                QCOMPARE(message.translation.count(QLatin1Char('\n')), message.source.count(QLatin1Char('\n')));
            }
        }
    }

    // The windows played through in each language, with every message the
    // game can give: no text is Japanese any more.
    // Every character of every text a language shows is in the font the
    // game picks for it: none is drawn as an empty box. The game's own
    // Japanese is its sources; each other language its translations.
    void everyCharacterIsInTheFont_data()
    {
        QTest::addColumn<QString>("language"); // empty: the game's own Japanese
        QTest::newRow("ja") << QString();
        for (const QString &language : Translations)
            QTest::newRow(qPrintable(language)) << language;
    }
    void everyCharacterIsInTheFont()
    {
        QFETCH(QString, language);
        QVERIFY(language::install(language));
        const QFont font = platform::toQFont({}, platform::Zoom());
        const QRawFont picked = QRawFont::fromFont(font);
        QVERIFY2(picked.isValid(), qPrintable(QFontInfo(font).family()));
        const QString family = picked.familyName();
        std::set<char32_t> missing;
        int characters = 0;
        for (const Message &message : readTs(tsPath(language.isEmpty() ? QStringLiteral("en") : language))) {
            const QString text = language.isEmpty() ? message.source : message.translation;
            for (const char32_t c : text.toUcs4()) {
                // Marks never drawn, such as the zero-width space where a
                // caption may break, need no glyph.
                if (QChar::isSpace(c) || QChar::category(c) == QChar::Other_Control
                    || QChar::category(c) == QChar::Other_Format)
                    continue;
                ++characters;
                if (!picked.supportsCharacter(c))
                    missing.insert(c);
            }
        }
        QVERIFY(characters > 1000);
        QString named;
        for (const char32_t c : missing)
            named += QString::fromUcs4(&c, 1) + QStringLiteral(" U+%1 ").arg(uint(c), 4, 16, QLatin1Char('0'));
        QVERIFY2(missing.empty(), qPrintable(family + QStringLiteral(" lacks ") + named));
        // Chinese is set in a Chinese font, not in Japanese forms.
        if (language == QLatin1String("zh_CN"))
            QVERIFY2(!family.startsWith(QLatin1String("IPA")), qPrintable(family));
    }

    void windowsShowNoJapanese_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : Translations)
            QTest::newRow(qPrintable(language)) << language;
    }
    void windowsShowNoJapanese()
    {
        QFETCH(QString, language);
        QVERIFY(language::install(language));
        QStringList shown;
        const Look collect = [&](QWidget *window, const QString &) { shown << textsOf(window); };
        lookAtSplash(collect);
        {
            Harness harness;
            playThrough(harness, collect);
            QCOMPARE(harness.messages, QStringList());
        }
        const QStringList messages = everyMessage();
        QCOMPARE(messages.size(), 6 + 10); // a folder in the file's place: read and write errors
        shown << messages;

        const QSet<QString> originals = japaneseSources();
        for (const QString &text : std::as_const(shown)) {
            QVERIFY2(!writtenInJapanese(text, language), qPrintable(language + ": " + text));
            QVERIFY2(!originals.contains(text), qPrintable(language + ": " + text));
        }
        // What a player sees of it.
        const auto hasLine = [&](const char *source) {
            const QString pattern = QRegularExpression::escape(QCoreApplication::translate("GameWindow", source))
                                        .replace(QLatin1String("\\%1"), QLatin1String("[0-9]+"));
            return !shown.filter(QRegularExpression(QLatin1Char('^') + pattern + QLatin1Char('$'))).isEmpty();
        };
        QVERIFY(hasLine("クリア！%1秒"));
        QVERIFY(hasLine("できた！%1秒"));
        QVERIFY(hasLine("レベルUP"));
        QVERIFY(shown.contains(QStringLiteral("TANAPIKO")));
    }

    // The parents' notice on the board is a picture with words: each
    // language has its own, and the game's own Japanese comes back without one.
    void theNoticeInEachLanguage()
    {
        Harness harness;
        const QImage japanese = harness.openGame().board.picture().image();
        QVERIFY(!japanese.isNull());
        QList<QImage> seen{japanese};
        for (const QString &language : Translations) {
            QVERIFY(language::install(language));
            const QImage notice = harness.openGame().board.picture().image();
            QVERIFY2(!notice.isNull(), qPrintable(language));
            QCOMPARE(notice.size(), japanese.size());
            QVERIFY2(!seen.contains(notice), qPrintable(language + ": the same notice as another language's"));
            seen << notice;
        }
        QVERIFY(language::install({}));
        QCOMPARE(harness.openGame().board.picture().image(), japanese);
    }

    // No translation installed, or the choice of a C locale or of Japanese:
    // the texts are the game's own, in its own fonts' sizes.
    void japaneseWithoutATranslation_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::newRow("C") << QStringList{"C"};
        QTest::newRow("ja-JP") << QStringList{"ja-JP", "ja", "en-US"};
        QTest::newRow("none spoken") << QStringList{"pt-BR", "nl"};
        QTest::newRow("none at all") << QStringList{};
    }
    void japaneseWithoutATranslation()
    {
        QFETCH(QStringList, languages);
        QVERIFY(language::install(QStringLiteral("de"))); // one before, now taken away
        QVERIFY(language::install(language::chooseTranslation(languages)));
        Harness harness;
        harness.writeProgress("0\r\n");
        GameWindow &game = harness.openGame();
        QCOMPARE(game.quitButton.text(), QStringLiteral("おわり"));
        QCOMPARE(game.restartButton.text(), QStringLiteral("はじめから"));
        QCOMPARE(game.startButton.text(), QStringLiteral("スタート"));
        QCOMPARE(game.childButton.text(), QStringLiteral("こども"));
        QCOMPARE(game.adultButton.text(), QStringLiteral("おとな"));
        QCOMPARE(game.clockLabel.text(), QStringLiteral("残り時間"));
        QCOMPARE(game.board.widget()->toolTip(), QStringLiteral("上の動物をクリックしてね！"));
        QCOMPARE(game.thumbnails[1].widget()->accessibleName(), QStringLiteral("え 1"));
        QCOMPARE(game.preview.widget()->accessibleName(), QStringLiteral("えらんだ え"));
        QCOMPARE(game.soundButton.widget()->accessibleName(), QStringLiteral("おと オン（M キー）"));
        // Nothing shrunk: the design's own sizes.
        QCOMPARE(game.restartButton.widget()->font().pixelSize(), platform::toQFont({{}, 14.25}, platform::Zoom()).pixelSize());
        QCOMPARE(game.clockLabel.widget()->font().pixelSize(), platform::toQFont({{}, 18}, platform::Zoom()).pixelSize());
        game.chooseAdultMode();
        game.choosePicture(1);
        finishPuzzle(game);
        QCOMPARE(game.clockLabel.text(), QStringLiteral("レベルUP"));
        QVERIFY2(game.resultLabel.text().startsWith(QStringLiteral("クリア！")), qPrintable(game.resultLabel.text()));
        QVERIFY(game.resultLabel.text().endsWith(QStringLiteral("秒")));

        SplashWindow splash(platform::Zoom(), {});
        QCOMPARE(splash.taglineLabel.text(), QStringLiteral("３歳からのパソコン教育に"));
        QCOMPARE(splash.versionLabel.text(), QStringLiteral("ﾊﾞｰｼﾞｮﾝ 1.1"));

        const QStringList messages = everyMessage();
        QVERIFY(messages[0].startsWith(QStringLiteral("読込エラーです。\n")));
        QVERIFY(messages[0].endsWith(QStringLiteral("\n数が書かれていません。")));
        // A folder in the file's place: it cannot be read, then not written.
        QVERIFY(messages[2].startsWith(QStringLiteral("読込エラーです。\n")));
        QVERIFY(messages[3].startsWith(QStringLiteral("書込エラーです。\n")));
        QVERIFY(messages[4].startsWith(QStringLiteral("絵のファイルを読み込めませんでした。\n")));
        QVERIFY(messages[4].endsWith(QStringLiteral("\n\nこのファイルを、正しい絵のファイルと入れかえてください。")));
        QVERIFY(messages[5].endsWith(QStringLiteral("\n\nほかの絵をえらんでください。")));
        QCOMPARE(messages[6], QStringLiteral("実行時エラー '6':\n\nオーバーフローしました。"));
        QCOMPARE(messages.last(), QStringLiteral("実行時エラー:\n\nbad_alloc"));
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
