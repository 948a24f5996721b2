/*
 * Reads a level from a small text file and writes one back. plainLevelText brings the bytes to
 * UTF-8 with full-width number characters turned into ASCII, and parseLevelText takes the first
 * comma- or line-separated item as a number and turns it into a platform::Integer. levelText
 * writes the number followed by CR LF, where the reader stops.
 */
#include "LevelText.h"
#include "platform/core/RuntimeError.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace progress {

namespace {
// The full-width forms an input method types for a number, in UTF-8, and
// the ASCII character each stands for.
struct Twin {
    const char *wide;
    char ascii;
};
constexpr Twin Twins[] = {
    {"\xEF\xBC\x90", '0'}, {"\xEF\xBC\x91", '1'}, {"\xEF\xBC\x92", '2'}, {"\xEF\xBC\x93", '3'},
    {"\xEF\xBC\x94", '4'}, {"\xEF\xBC\x95", '5'}, {"\xEF\xBC\x96", '6'}, {"\xEF\xBC\x97", '7'},
    {"\xEF\xBC\x98", '8'}, {"\xEF\xBC\x99", '9'},
    {"\xEF\xBC\x8B", '+'}, // ＋
    {"\xEF\xBC\x8D", '-'}, // －
    {"\xE2\x88\x92", '-'}, // − (the minus sign)
    {"\xEF\xBC\x8E", '.'}, // ．
    {"\xEF\xBC\x8C", ','}, // ，
    {"\xE3\x80\x80", ' '}, // the ideographic space
};

QByteArray withAsciiTwins(const QByteArray &utf8)
{
    QByteArray plain;
    plain.reserve(utf8.size());
    for (qsizetype i = 0; i < utf8.size();) {
        bool replaced = false;
        // Every twin is three bytes long, and starts with a byte no ASCII
        // character has.
        if (static_cast<unsigned char>(utf8[i]) >= 0x80 && i + 3 <= utf8.size()) {
            for (const Twin &twin : Twins) {
                // Compares the three bytes in place; a lead byte that starts no twin, or fewer
                // than three bytes left, is copied unchanged and the scan moves on one byte. The
                // full-width digits one and two, six bytes, become "12".
                if (utf8[i] == twin.wide[0] && utf8[i + 1] == twin.wide[1] && utf8[i + 2] == twin.wide[2]) {
                    plain.append(twin.ascii);
                    i += 3;
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced)
            plain.append(utf8[i++]);
    }
    return plain;
}

QByteArray fromUtf16(const QByteArray &bytes, QStringDecoder::Encoding encoding)
{
    QStringDecoder decode(encoding);
    const QString text = decode(bytes);
    return text.toUtf8();
}
} // namespace

QByteArray plainLevelText(const QByteArray &content)
{
    // A three-byte mark at the start is dropped; a two-byte mark chooses UTF-16 in the order its
    // decoder names, converted to UTF-8 before the twins are replaced; without a mark the bytes
    // are taken as they stand.
    if (content.startsWith("\xEF\xBB\xBF"))
        return withAsciiTwins(content.mid(3));
    if (content.startsWith("\xFF\xFE"))
        return withAsciiTwins(fromUtf16(content.mid(2), QStringDecoder::Utf16LE));
    if (content.startsWith("\xFE\xFF"))
        return withAsciiTwins(fromUtf16(content.mid(2), QStringDecoder::Utf16BE));
    return withAsciiTwins(content);
}

std::optional<platform::Integer> parseLevelText(const QByteArray &content)
{
    const QByteArray plain = plainLevelText(content);
    qsizetype end = 0;
    // Only the first item counts: the scan stops at a comma, CR or LF, so " +42 ,7" gives "+42"
    // after trimming, and then 42.
    while (end < plain.size() && plain[end] != ',' && plain[end] != '\r' && plain[end] != '\n')
        ++end;
    const QByteArray item = plain.left(end).trimmed();
    if (item.isEmpty())
        return std::nullopt;

    // A sign, then digits with an optional fraction, or a point followed by digits: "12." and ".5"
    // pass, an exponent or an inner space does not.
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)$"));
    const QString text = QString::fromLatin1(item);
    if (!number.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    try {
        // A value that toInteger cannot take throws, and is read as no level.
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
