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

// How a step crosses the line y = point.y right of the point: +1 going
// down, -1 going up, 0 not at all. Each range of y is taken from its top
// and without its bottom, so where two steps meet the line is crossed once.
int crossingOf(double x0, double y0, double x1, double y1, TwipsPoint point)
{
    if (y0 == y1)
        return 0;
    const bool down = y0 < y1;
    if (down ? !(y0 <= point.y && point.y < y1) : !(y1 <= point.y && point.y < y0))
        return 0;
    const double x = x0 + (point.y - y0) * (x1 - x0) / (y1 - y0);
    return x > point.x ? (down ? 1 : -1) : 0;
}

int windingOfCurve(TwipsPoint from, const OutlineStep &step, TwipsPoint point)
{
    const double xs[4] = {from.x, step.control1.x, step.control2.x, step.to.x};
    const double ys[4] = {from.y, step.control1.y, step.control2.y, step.to.y};
    // The curve lies within its control points.
    if (point.y < std::min({ys[0], ys[1], ys[2], ys[3]}) || point.y > std::max({ys[0], ys[1], ys[2], ys[3]})
        || point.x >= std::max({xs[0], xs[1], xs[2], xs[3]}))
        return 0;
    // Cut where y turns, so that each part goes only down or only up.
    double cuts[4] = {0, 1, 1, 1};
    int count = 1;
    turningPoints(ys[0], ys[1], ys[2], ys[3], [&](double t) { cuts[count++] = t; });
    std::sort(cuts + 1, cuts + count);
    cuts[count++] = 1;
    const auto x = [&](double t) { return cubicAt(xs[0], xs[1], xs[2], xs[3], t); };
    const auto y = [&](double t) { return cubicAt(ys[0], ys[1], ys[2], ys[3], t); };
    int winding = 0;
    for (int i = 0; i + 1 < count; ++i) {
        double low = cuts[i], high = cuts[i + 1];
        const double yLow = y(low), yHigh = y(high);
        if (yLow == yHigh)
            continue;
        const bool down = yLow < yHigh;
        if (down ? !(yLow <= point.y && point.y < yHigh) : !(yHigh <= point.y && point.y < yLow))
            continue;
        // Left of every control point: the part meets the line right of
        // the point, wherever that is.
        if (point.x < std::min({xs[0], xs[1], xs[2], xs[3]})) {
            winding += down ? 1 : -1;
            continue;
        }
        // Where the part meets the line, halving until the halves are one.
        for (int k = 0; k < 80 && low < high; ++k) {
            const double middle = (low + high) / 2;
            if (middle <= low || middle >= high)
                break;
            ((y(middle) < point.y) == down ? low : high) = middle;
        }
        if (x((low + high) / 2) > point.x)
            winding += down ? 1 : -1;
    }
    return winding;
}

} // namespace

bool encloses(const Outline &outline, TwipsPoint point)
{
    int winding = 0;
    TwipsPoint from = outline.start;
    for (const OutlineStep &step : outline.steps) {
        winding += step.kind == OutlineStep::Kind::Curve ? windingOfCurve(from, step, point)
                                                        : crossingOf(from.x, from.y, step.to.x, step.to.y, point);
        from = step.to;
    }
    // The outline closes itself.
    winding += crossingOf(from.x, from.y, outline.start.x, outline.start.y, point);
    return winding != 0;
}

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
