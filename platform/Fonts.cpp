/*
 * Resolves the design font to installed fonts, turns design sizes into pixel sizes, and shrinks or
 * wraps text to fit its box. useFontsForLanguage picks a substitution list for the design font's
 * two spellings. toQFont gives a pixel-sized font; fontToFit shrinks one line of text. fitCaption
 * tries sizes downward, asking captionFits at each, which lays the text out through captionLines.
 */
#include "Fonts.h"
#include "Zoom.h"

#include <QFont>
#include <QFontMetrics>
#include <QSize>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {
void substitute(const QStringList &substitutes)
{
    for (const QString &design : {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic")}) {
        // Removing first replaces the list instead of adding to it, so switching language leaves
        // only the new fonts.
        QFont::removeSubstitutions(design);
        QFont::insertSubstitutions(design, substitutes);
    }
}
} // namespace

void installFontSubstitutes()
{
    // An empty translation gives the Japanese list.
    useFontsForLanguage({});
}

void useFontsForLanguage(const QString &translation)
{
    // IPAPGothic has the same proportional metrics as the Windows font the
    // designs were laid out with; the others keep the text readable.
    const QStringList japanese = {QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic"),
                                  QStringLiteral("Noto Sans CJK JP"), QStringLiteral("VL PGothic")};
    // Chinese fonts come first, with the Japanese ones kept behind them.
    if (translation == QLatin1String("zh_CN"))
        substitute(QStringList{QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Micro Hei"),
                               QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("AR PL UMing CN")}
                   + japanese);
    else
        substitute(japanese);
}

QFont toQFont(const Font &font, Zoom zoom)
{
    QFont qfont(font.name.isEmpty() ? QStringLiteral("ＭＳ Ｐゴシック") : font.name);
    // Rounded down, so a text never outgrows the box the design made for it.
    const double pixels = font.size * 96.0 / 72.0 * zoom.factor();
    // A 9-point font at factor 1 gives 9 × 96 / 72 = 12 pixels; the tiny addition keeps a product
    // just under a whole number from flooring one pixel lower. Never below 1.
    qfont.setPixelSize(std::max(1, static_cast<int>(std::floor(pixels + 1e-6))));
    qfont.setBold(font.bold);
    return qfont;
}

QFont fontToFit(const QFont &font, const QString &text, int width)
{
    QFont fitted = font;
    int size = font.pixelSize();
    const int wide = QFontMetrics(font).horizontalAdvance(text);
    // A font sized in points reports a pixel size of -1 and is returned unchanged, as is one that
    // already fits.
    if (size <= 1 || wide <= width)
        return fitted;
    // Glyphs scale nearly with the size: start there and step down.
    size = std::max(1, std::min(size - 1, size * std::max(width, 0) / wide));
    // For size 20, text 300 wide and width 240: 20 × 240 / 300 = 16, below 19, so the loop starts
    // at 16 and steps down while the text is still too wide.
    fitted.setPixelSize(size);
    while (size > 1 && QFontMetrics(fitted).horizontalAdvance(text) > width)
        fitted.setPixelSize(--size);
    return fitted;
}

bool isCaptionBreak(QChar c)
{
    // A plain space, an ideographic space (U+3000), or a zero-width space (U+200B).
    return c == QLatin1Char(' ') || c == QChar(0x3000) || c == QChar(0x200B);
}

namespace {
QString withoutMarks(QString line)
{
    return line.remove(QChar(0x200B)).trimmed();
}
} // namespace

QStringList captionLines(const QFont &font, const QString &text, int width)
{
    const QFontMetrics metrics(font);
    const QString whole = withoutMarks(text);
    // Fits on one line: no break.
    if (metrics.horizontalAdvance(whole) <= width)
        return {whole};
    QStringList best{whole};
    int bestWidest = -1;
    // Each break character except the first and last is tried; the split whose wider line is
    // narrowest wins, the earlier on a tie. With no usable break the whole text stays as one line.
    for (qsizetype at = 1; at + 1 < text.size(); ++at) {
        if (!isCaptionBreak(text[at]))
            continue;
        const QStringList lines{withoutMarks(text.left(at)), withoutMarks(text.mid(at + 1))};
        if (lines[0].isEmpty() || lines[1].isEmpty())
            continue;
        const int widest = std::max(metrics.horizontalAdvance(lines[0]), metrics.horizontalAdvance(lines[1]));
        if (bestWidest < 0 || widest < bestWidest) {
            best = lines;
            bestWidest = widest;
        }
    }
    return best;
}

bool captionFits(const QFont &font, const QString &text, const QSize &room)
{
    const QFontMetrics metrics(font);
    const QStringList lines = captionLines(font, text, room.width());
    for (const QString &line : lines)
        if (metrics.horizontalAdvance(line) > room.width())
            return false;
    // The first line takes the font's height, each further one its line spacing.
    return metrics.height() + int(lines.size() - 1) * metrics.lineSpacing() <= room.height();
}

QFont fitCaption(const QFont &font, const QString &text, const QSize &room)
{
    QFont fitted = font;
    if (QFontMetrics(font).horizontalAdvance(withoutMarks(text)) <= room.width())
        return fitted;
    // Tries each size from the design's down to one above legiblePixels.
    for (int size = font.pixelSize(); size > legiblePixels; --size) {
        fitted.setPixelSize(size);
        if (captionFits(fitted, text, room))
            return fitted;
    }
    // Nothing fits: legiblePixels, or the design size when that is already smaller, even though
    // the text may then overflow.
    fitted.setPixelSize(std::min(font.pixelSize(), legiblePixels));
    return fitted;
}

} // namespace platform
