#pragma once
// The progress file's text: one number and CR LF.
#include "platform/core/Numbers.h"

#include <QByteArray>
#include <optional>

namespace progress {

// The first item of the file as a 16-bit number: up to a comma or the line
// end, blanks around it allowed, a whole or decimal number (a fraction
// rounds to nearest, halves to even). Nothing when the item is empty, is
// not a number or does not fit.
std::optional<platform::Integer> parseLevelText(const QByteArray &content);

// What is written for a level: its digits and CR LF.
QByteArray levelText(platform::Integer level);

// Never more than this is read of the file.
constexpr int MaxLevelFileRead = 4096;

} // namespace progress
