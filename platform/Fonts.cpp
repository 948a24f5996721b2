#include "Fonts.h"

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
    qfont.setPixelSize(std::max(1, static_cast<int>(std::lround(font.size * 96.0 / 72.0))));
    qfont.setBold(font.bold);
    return qfont;
}

} // namespace platform
