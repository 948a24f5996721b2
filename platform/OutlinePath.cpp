/*
 * Turns an outline given in twips into a painter path in pixels; outlinePath is stepsPath with its
 * end closed back to the start.
 */
#include "OutlinePath.h"
#include "Zoom.h"

namespace platform {

QPainterPath outlinePath(const Outline &outline, TwipsPoint origin, double zoom)
{
    QPainterPath path = stepsPath(outline.start, outline.steps, origin, zoom);
    path.closeSubpath();
    return path;
}

QPainterPath stepsPath(TwipsPoint start, const std::vector<OutlineStep> &steps, TwipsPoint origin, double zoom)
{
    // At zoom 2 the scale is 2/15, so a point 30 twips right of the origin lands at 4 pixels.
    const double scale = zoom / TwipsPerPixel;
    const auto at = [&](TwipsPoint p) { return QPointF((p.x - origin.x) * scale, (p.y - origin.y) * scale); };
    QPainterPath path(at(start));
    for (const OutlineStep &step : steps) {
        if (step.kind == OutlineStep::Kind::Curve)
            path.cubicTo(at(step.control1), at(step.control2), at(step.to));
        else
            path.lineTo(at(step.to));
    }
    return path;
}

} // namespace platform
