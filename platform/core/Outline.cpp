#include "Outline.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

void include(TwipsBox &box, TwipsPoint point)
{
    box.left = std::min(box.left, point.x);
    box.right = std::max(box.right, point.x);
    box.top = std::min(box.top, point.y);
    box.bottom = std::max(box.bottom, point.y);
}

double cubicAt(double p0, double p1, double p2, double p3, double t)
{
    const double u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

// Where one coordinate of a cubic turns: the roots in (0, 1) of its
// derivative, a quadratic.
template <class Use>
void turningPoints(double p0, double p1, double p2, double p3, Use use)
{
    const double a = -p0 + 3 * p1 - 3 * p2 + p3;
    const double b = 2 * (p0 - 2 * p1 + p2);
    const double c = p1 - p0;
    const auto inside = [&](double t) {
        if (t > 0 && t < 1)
            use(t);
    };
    if (std::abs(a) < 1e-12) {
        if (std::abs(b) > 1e-12)
            inside(-c / b);
        return;
    }
    const double discriminant = b * b - 4 * a * c;
    if (discriminant < 0)
        return;
    const double root = std::sqrt(discriminant);
    inside((-b + root) / (2 * a));
    inside((-b - root) / (2 * a));
}

} // namespace

TwipsBox boxOf(const Outline &outline)
{
    TwipsBox box{outline.start.x, outline.start.y, outline.start.x, outline.start.y};
    TwipsPoint from = outline.start;
    for (const OutlineStep &step : outline.steps) {
        include(box, step.to);
        if (step.kind == OutlineStep::Kind::Curve) {
            const auto at = [&](double t) {
                include(box, {cubicAt(from.x, step.control1.x, step.control2.x, step.to.x, t),
                              cubicAt(from.y, step.control1.y, step.control2.y, step.to.y, t)});
            };
            turningPoints(from.x, step.control1.x, step.control2.x, step.to.x, at);
            turningPoints(from.y, step.control1.y, step.control2.y, step.to.y, at);
        }
        from = step.to;
    }
    return box;
}

} // namespace platform
