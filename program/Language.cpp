/*
 * Chooses and installs the game's language. chooseTranslation turns the user's language tags into
 * one of the compiled translations, or into empty for the built-in Japanese. install then puts the
 * game's translator and Qt's own in place of whatever was there, keeping them alive in two
 * file-scope pointers, and tells the design pictures and the fonts which translation is in force.
 * Each install first clears all of that, so an empty translation brings back the Japanese state.
 */
#include "Language.h"
#include "assets/DesignPictures.h"
#include "platform/Fonts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace language {

namespace {
const QString Original = QStringLiteral("ja");
const QStringList Translations = {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr"),
                                  QStringLiteral("es"), QStringLiteral("zh_CN")};

// Kept alive while installed: QCoreApplication holds only a pointer, so these objects must outlive
// their installation.
std::unique_ptr<QTranslator> gameTranslator;
std::unique_ptr<QTranslator> qtTranslator;

// Chinese written in traditional characters is not what zh_CN offers.
bool traditionalChinese(const QStringList &subtags)
{
    // An explicit Hans script outranks a region, so "zh-hans-hk" still takes zh_CN.
    if (subtags.contains(QLatin1String("hans")))
        return false;
    for (const char *tag : {"hant", "tw", "hk", "mo"})
        if (subtags.contains(QLatin1String(tag)))
            return true;
    return false;
}

void removeInstalled(std::unique_ptr<QTranslator> &translator)
{
    if (!translator)
        return;
    QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}
} // namespace

QStringList codes()
{
    return QStringList{Original} + Translations;
}

QString chooseTranslation(const QStringList &languages)
{
    for (const QString &language : languages) {
        // "de_DE.UTF-8@euro" as well as "de-DE".
        const QString tag = language.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
        // C or POSIX ends the search at once, as if Japanese had been asked for.
        if (tag == QLatin1String("C") || tag == QLatin1String("POSIX"))
            return {};
        // "zh_Hant_TW" becomes ["zh", "hant", "tw"], and "de-DE" becomes ["de", "de"].
        const QStringList subtags = tag.toLower().replace(QLatin1Char('_'), QLatin1Char('-')).split(QLatin1Char('-'));
        const QString primary = subtags.first();
        // Japanese also ends the search, even when a later entry in the list has a translation.
        if (primary == Original)
            return {};
        if (primary == QLatin1String("zh")) {
            if (!traditionalChinese(subtags))
                return QStringLiteral("zh_CN");
            // Traditional Chinese is passed over, so the next language in the list gets its turn.
            continue;
        }
        if (Translations.contains(primary))
            return primary;
    }
    return {};
}

QStringList userLanguages()
{
    const QLocale system = QLocale::system();
    if (system.language() == QLocale::C)
        return {QStringLiteral("C")};
    return system.uiLanguages();
}

QString translationOfCode(const QString &code)
{
    return code == Original ? QString() : code;
}

namespace {
// Qt's own words (a message box's OK, the file dialog) where Debian's
// qt6-translations-l10n has them; without it they stay English.
void installQtWords(const QString &language)
{
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        qtTranslator = std::move(qt);
    }
}
} // namespace

bool install(const QString &translation)
{
    // Everything is cleared first, so a failed load below leaves no game translation at all rather
    // than the previous one.
    removeInstalled(gameTranslator);
    removeInstalled(qtTranslator);
    designPictures::useTranslation({});
    platform::useFontsForLanguage({});
    if (translation.isEmpty()) {
        // The game's own Japanese needs no translator of its own, but Qt's
        // dialogs (the file dialog) speak Japanese with it too.
        installQtWords(QStringLiteral("ja"));
        return true;
    }
    auto game = std::make_unique<QTranslator>();
    if (!game->load(QStringLiteral(":/translations/tanapiko_%1.qm").arg(translation)))
        return false;
    QCoreApplication::installTranslator(game.get());
    gameTranslator = std::move(game);
    designPictures::useTranslation(translation);
    platform::useFontsForLanguage(translation);
    installQtWords(translation);
    return true;
}

} // namespace language
