#include "LevelText.h"
#include "platform/RuntimeError.h"

#include <QRegularExpression>

namespace progress {

using platform::RuntimeError;

platform::Integer parseLevelText(const QByteArray &content)
{
    qsizetype end = 0;
    while (end < content.size() && content[end] != ',' && content[end] != '\r' && content[end] != '\n')
        ++end;
    const QByteArray item = content.left(end).trimmed();
    if (item.isEmpty())
        throw RuntimeError(RuntimeError::InputPastEndOfFile);

    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)$"));
    const QString text = QString::fromLatin1(item);
    if (!number.match(text).hasMatch())
        throw RuntimeError(13); // type mismatch
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok)
        throw RuntimeError(13);
    return platform::CInt(value);
}

QByteArray levelText(platform::Integer level)
{
    return platform::CStr(level).toLatin1() + "\r\n";
}

} // namespace progress
