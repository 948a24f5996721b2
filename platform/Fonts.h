#pragma once
// Fonts as the designs name them, and what they resolve to on this system.
#include "Zoom.h"

#include <QString>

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

// `font` for a caption in a box of `room`: the design's size on one line
// when it fits; else the largest size, not below legiblePixels, at which
// it fits the box wrapped at its spaces onto two lines (or one).
QFont fitCaption(const QFont &font, const QString &text, const QSize &room);

// Whether `text` in `font` fits `room` as fitCaption draws it.
bool captionFits(const QFont &font, const QString &text, const QSize &room);

} // namespace platform
