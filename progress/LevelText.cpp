#include "LevelText.h"
#include "platform/core/RuntimeError.h"

#include <QRegularExpression>

namespace progress {

std::optional<platform::Integer> parseLevelText(const QByteArray &content)
{
    qsizetype end = 0;
    while (end < content.size() && content[end] != ',' && content[end] != '\r' && content[end] != '\n')
        ++end;
    const QByteArray item = content.left(end).trimmed();
    if (item.isEmpty())
        return std::nullopt;

    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)$"));
    const QString text = QString::fromLatin1(item);
    if (!number.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    try {
        return platform::toInteger(value);
    } catch (const platform::RuntimeError &) {
        return std::nullopt; // beyond 16 bits
    }
}

QByteArray levelText(platform::Integer level)
{
    return QByteArray::number(level) + "\r\n";
}

} // namespace progress
