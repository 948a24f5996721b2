#pragma once
// A closed outline in twips, made of straight lines and cubic Bézier
// curves: the shape of a puzzle piece, as the rules cut it and the forms
// layer draws it.
#include <vector>

namespace platform {

struct TwipsPoint {
    double x = 0;
    double y = 0;

    bool operator==(const TwipsPoint &) const = default;
};

// One step of an outline, from where the step before ended to `to`. A
// curve bends towards its two control points; a line ignores them.
struct OutlineStep {
    enum class Kind { Line, Curve };
    Kind kind = Kind::Line;
    TwipsPoint control1;
    TwipsPoint control2;
    TwipsPoint to;

    bool operator==(const OutlineStep &) const = default;
};

// Starts at `start` and ends where it started.
struct Outline {
    TwipsPoint start;
    std::vector<OutlineStep> steps;

    bool operator==(const Outline &) const = default;
};

// The box that holds a shape, in twips.
struct TwipsBox {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    double width() const { return right - left; }
    double height() const { return bottom - top; }
    bool operator==(const TwipsBox &) const = default;
};

// The smallest box that holds the outline (the curves' own extremes, not
// their control points).
TwipsBox boxOf(const Outline &outline);

// Whether the point lies inside the outline (nonzero winding). A point on
// an edge shared by two outlines that go round it in opposite directions
// lies in exactly one of them: the edge's left and top sides count as
// inside, as a pixel's centre does when pictures are filled.
bool encloses(const Outline &outline, TwipsPoint point);

} // namespace platform
