#pragma once
// Fonts as the designs name them, and what they resolve to on this system.
#include "Zoom.h"

#include <QString>
#include <QStringList>

class QFont;
class QSize;

namespace platform {

struct Font {
    QString name;
    double size = 9; // points at 96 dpi
    bool bold = false;
};

// The design font "ＭＳ Ｐゴシック" and the metric-compatible fonts that take its place.
void installFontSubstitutes();

// The fonts that take the design font's place for the game's language:
// Chinese type first for the Simplified Chinese texts ("zh_CN"), which the
// Japanese fonts would draw in Japanese forms or not at all.
void useFontsForLanguage(const QString &translation);

// A Qt font of exactly the design's size in logical pixels, times the
// zoom, whatever the screen's reported resolution.
QFont toQFont(const Font &font, Zoom zoom);

// `font`, or the largest smaller size of it in which `text` fits into
// `width` pixels: a text longer than the design's (a translation) stays
// inside its control instead of being cut off.
QFont fontToFit(const QFont &font, const QString &text, int width);

// Type smaller than this many pixels is no longer read at a glance: a
// caption is wrapped onto a second line before it is shrunk below it.
constexpr int legiblePixels = 8;

// Where a caption may go onto its second line: at a space, or where the
// text marks it with a zero-width space (U+200B). A language written
// without spaces marks where its readers break ("おとなの\u200Bコーナー");
// a caption is never broken inside a word, and one with no such place
// stays on one line.
bool isCaptionBreak(QChar c);

// The lines `text` is drawn on in `font` across `width` pixels: one when
// it fits, else two, broken at the place that leaves the longer line
// shortest. The character at the break is left out, and so are the marks
// of places where it did not break.
QStringList captionLines(const QFont &font, const QString &text, int width);

// `font` for a caption in a box of `room`: the design's size on one line
// when it fits; else the largest size, not below legiblePixels, at which
// it fits the box on the lines captionLines gives (two, or one).
QFont fitCaption(const QFont &font, const QString &text, const QSize &room);

// Whether `text` in `font` fits `room` as fitCaption draws it.
bool captionFits(const QFont &font, const QString &text, const QSize &room);

} // namespace platform
