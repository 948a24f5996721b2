#include "FileNames.h"

namespace platform {

namespace {

constexpr char16_t KeptByteBase = 0xDC00; // U+DC80 to U+DCFF: bytes 0x80 to 0xFF

bool isKeptByte(char16_t c)
{
    return c >= KeptByteBase + 0x80 && c <= KeptByteBase + 0xFF;
}

// The length of the well-formed UTF-8 sequence starting at `at` (and its
// code point), or 0 when there is none.
int utf8Sequence(const QByteArray &bytes, qsizetype at, char32_t *codePoint)
{
    const auto byte = [&](qsizetype i) { return uchar(bytes.at(i)); };
    const uchar first = byte(at);
    int length = 0;
    char32_t point = 0;
    char32_t lowest = 0;
    if (first < 0x80) {
        *codePoint = first;
        return 1;
    } else if ((first & 0xE0) == 0xC0) {
        length = 2, point = first & 0x1F, lowest = 0x80;
    } else if ((first & 0xF0) == 0xE0) {
        length = 3, point = first & 0x0F, lowest = 0x800;
    } else if ((first & 0xF8) == 0xF0) {
        length = 4, point = first & 0x07, lowest = 0x10000;
    } else {
        return 0;
    }
    if (at + length > bytes.size())
        return 0;
    for (int i = 1; i < length; ++i) {
        const uchar next = byte(at + i);
        if ((next & 0xC0) != 0x80)
            return 0;
        point = point << 6 | (next & 0x3F);
    }
    // Too long a form, a surrogate, or past the last code point: not UTF-8.
    if (point < lowest || (point >= 0xD800 && point <= 0xDFFF) || point > 0x10FFFF)
        return 0;
    *codePoint = point;
    return length;
}

} // namespace

QString fileNameFromBytes(const QByteArray &bytes)
{
    QString name;
    name.reserve(bytes.size());
    for (qsizetype at = 0; at < bytes.size();) {
        char32_t point = 0;
        const int length = utf8Sequence(bytes, at, &point);
        if (length == 0) {
            name += QChar(char16_t(KeptByteBase + uchar(bytes.at(at))));
            ++at;
            continue;
        }
        name += QString::fromUcs4(&point, 1);
        at += length;
    }
    return name;
}

QByteArray fileNameBytes(const QString &name)
{
    QByteArray bytes;
    bytes.reserve(name.size());
    qsizetype from = 0; // the start of the run of ordinary text not yet added
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        // A kept byte stands alone: not the second half of a pair.
        if (isKeptByte(c) && !(i > 0 && name.at(i - 1).isHighSurrogate())) {
            bytes += name.mid(from, i - from).toUtf8();
            bytes += char(c - KeptByteBase);
            from = i + 1;
        }
    }
    bytes += name.mid(from).toUtf8();
    return bytes;
}

QString readableFileName(const QString &name)
{
    QString readable = name;
    for (qsizetype i = 0; i < readable.size(); ++i)
        if (isKeptByte(readable.at(i).unicode()) && !(i > 0 && readable.at(i - 1).isHighSurrogate()))
            readable[i] = QChar::ReplacementCharacter;
    return readable;
}

} // namespace platform
