#include "OutlinePath.h"
#include "Twips.h"

namespace platform {

QPainterPath outlinePath(const Outline &outline, TwipsPoint origin, double zoom)
{
    const double scale = zoom / TwipsPerPixel;
    const auto at = [&](TwipsPoint p) { return QPointF((p.x - origin.x) * scale, (p.y - origin.y) * scale); };
    QPainterPath path(at(outline.start));
    for (const OutlineStep &step : outline.steps) {
        if (step.kind == OutlineStep::Kind::Curve)
            path.cubicTo(at(step.control1), at(step.control2), at(step.to));
        else
            path.lineTo(at(step.to));
    }
    path.closeSubpath();
    return path;
}

} // namespace platform
