#include "Fonts.h"
#include "Zoom.h"

#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <cmath>

namespace platform {

namespace {
void substitute(const QStringList &substitutes)
{
    for (const QString &design : {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic")}) {
        QFont::removeSubstitutions(design);
        QFont::insertSubstitutions(design, substitutes);
    }
}
} // namespace

void installFontSubstitutes()
{
    useFontsForLanguage({});
}

void useFontsForLanguage(const QString &translation)
{
    // IPAPGothic has the same proportional metrics as the Windows font the
    // designs were laid out with; the others keep the text readable.
    const QStringList japanese = {QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic"),
                                  QStringLiteral("Noto Sans CJK JP"), QStringLiteral("VL PGothic")};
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
    qfont.setPixelSize(std::max(1, static_cast<int>(std::floor(pixels + 1e-6))));
    qfont.setBold(font.bold);
    return qfont;
}

QFont fontToFit(const QFont &font, const QString &text, int width)
{
    QFont fitted = font;
    int size = font.pixelSize();
    const int wide = QFontMetrics(font).horizontalAdvance(text);
    if (size <= 1 || wide <= width)
        return fitted;
    // Glyphs scale nearly with the size: start there and step down.
    size = std::max(1, std::min(size - 1, size * std::max(width, 0) / wide));
    fitted.setPixelSize(size);
    while (size > 1 && QFontMetrics(fitted).horizontalAdvance(text) > width)
        fitted.setPixelSize(--size);
    return fitted;
}

bool captionFits(const QFont &font, const QString &text, const QSize &room)
{
    const QFontMetrics metrics(font);
    const QRect drawn = metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::AlignCenter | Qt::TextWordWrap, text);
    const int lines = (drawn.height() + metrics.lineSpacing() / 2) / std::max(1, metrics.lineSpacing());
    return drawn.width() <= room.width() && drawn.height() <= room.height() && lines <= 2;
}

QFont fitCaption(const QFont &font, const QString &text, const QSize &room)
{
    QFont fitted = font;
    if (QFontMetrics(font).horizontalAdvance(text) <= room.width())
        return fitted;
    for (int size = font.pixelSize(); size > legiblePixels; --size) {
        fitted.setPixelSize(size);
        if (captionFits(fitted, text, room))
            return fitted;
    }
    fitted.setPixelSize(std::min(font.pixelSize(), legiblePixels));
    return fitted;
}

} // namespace platform
