#include "Fonts.h"
#include "Zoom.h"

#include <QFont>
#include <QStringList>
#include <cmath>

namespace platform {

void installFontSubstitutes()
{
    // IPAPGothic has the same proportional metrics as the Windows font the
    // designs were laid out with; the others keep the text readable.
    const QStringList substitutes = {QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic"),
                                     QStringLiteral("Noto Sans CJK JP"), QStringLiteral("VL PGothic")};
    QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐゴシック"), substitutes);
    QFont::insertSubstitutions(QStringLiteral("MS PGothic"), substitutes);
}

QFont toQFont(const Font &font)
{
    QFont qfont(font.name.isEmpty() ? QStringLiteral("ＭＳ Ｐゴシック") : font.name);
    // Rounded down, so a text never outgrows the box the design made for it.
    const double pixels = font.size * 96.0 / 72.0 * zoom();
    qfont.setPixelSize(std::max(1, static_cast<int>(std::floor(pixels + 1e-6))));
    qfont.setBold(font.bold);
    return qfont;
}

} // namespace platform
