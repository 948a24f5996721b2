#pragma once
// The progress file's text: one number and CR LF.
#include "platform/Basic.h"

#include <QByteArray>

namespace progress {

// The first item of the file as an Integer: up to a comma or the line end,
// blanks around it allowed, a whole or decimal number (a fraction rounds to
// nearest, halves to even). Anything else is a run-time error.
platform::Integer parseLevelText(const QByteArray &content);

// What is written for a level: its digits and CR LF.
QByteArray levelText(platform::Integer level);

// Never more than this is read of the file.
constexpr int MaxLevelFileRead = 4096;

} // namespace progress
