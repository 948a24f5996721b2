#pragma once
// The progress file's text: one number and CR LF.
#include "platform/core/Numbers.h"

#include <QByteArray>
#include <optional>

namespace progress {

// The file's text as a parent's editor may have saved it, made plain for
// the reader: a UTF-8 byte-order mark dropped, UTF-16 with its mark (either
// byte order) decoded, full-width digits, signs, point, comma and blanks
// (３, －, ．, the ideographic space) turned into their ASCII twins. Any
// other text is left as it is.
QByteArray plainLevelText(const QByteArray &content);

// The first item of the file as a 16-bit number: up to a comma or the line
// end, blanks around it allowed, a whole or decimal number (a fraction
// rounds to nearest, halves to even). Nothing when the item is empty, is
// not a number or does not fit. Reads the text as plainLevelText makes it.
std::optional<platform::Integer> parseLevelText(const QByteArray &content);

// What is written for a level: its digits and CR LF.
QByteArray levelText(platform::Integer level);

// Never more than this is read of the file.
constexpr int MaxLevelFileRead = 4096;

} // namespace progress
