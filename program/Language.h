#pragma once
// Which language the game speaks: its own Japanese, or one of the
// translations compiled into it, chosen from the user's languages or by
// --lang.
#include <QString>
#include <QStringList>

namespace language {

// The codes --lang takes: "ja", the game's own texts, then each translation.
QStringList codes();

// The translation for the first of `languages` (as QLocale::uiLanguages()
// gives them: "de-DE", "zh-Hans-CN", also "zh_CN") that the game speaks;
// empty for its own Japanese, which "ja", "C" and "POSIX" ask for too. A
// language it does not speak is passed over.
QString chooseTranslation(const QStringList &languages);

// The user's languages, as the system reports them; only "C" in the C or
// POSIX locale, where LANGUAGE counts for nothing (as for gettext).
QStringList userLanguages();

// The translation for a code --lang accepted; empty for "ja".
QString translationOfCode(const QString &code);

// Puts the game's translation (its texts and the words of the parents'
// notice) and Qt's own for its dialogs and buttons in place of any
// installed before; an empty translation leaves the game as it is. False
// when the game's translation cannot be loaded.
bool install(const QString &translation);

} // namespace language
