#pragma once
// The messages about the progress file: their own text as the first line,
// then the file's path, then why (the system's words or the game's own).
#include <QDir>
#include <QString>
#include <QStringList>
#include <QtTest>

inline const QString ReadError = QStringLiteral("読込エラーです。");
inline const QString WriteError = QStringLiteral("書込エラーです。");

// What is wrong with such a message; empty when nothing is.
inline QString problemMismatch(const QString &message, const QString &firstLine, const QString &path)
{
    const QStringList lines = message.split(QLatin1Char('\n'));
    if (lines.size() != 3)
        return QStringLiteral("not three lines: ") + message;
    if (lines[0] != firstLine)
        return QStringLiteral("first line: ") + lines[0];
    if (lines[1] != QDir::toNativeSeparators(path))
        return QStringLiteral("second line, not the file: ") + lines[1];
    if (lines[2].trimmed().isEmpty())
        return QStringLiteral("no reason on the third line");
    return {};
}

#define VERIFY_PROBLEM(message, firstLine, path)                                                             \
    do {                                                                                                     \
        const QString wrong = problemMismatch((message), (firstLine), (path));                              \
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));                                                        \
    } while (false)
