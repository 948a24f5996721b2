#pragma once
// A puzzle piece's outline in twips as a path in pixels, to cut the
// piece's picture out and draw its edge.
#include "core/Outline.h"

#include <QPainterPath>

namespace platform {

// The outline at `zoom` (15 twips to a pixel at zoom 1), with `origin`, in
// twips, at the path's (0, 0): a piece's own corner, for one.
QPainterPath outlinePath(const Outline &outline, TwipsPoint origin, double zoom);

// An open line of steps from `start`, as outlinePath draws them: the edge
// two pieces share, drawn once on the board.
QPainterPath stepsPath(TwipsPoint start, const std::vector<OutlineStep> &steps, TwipsPoint origin, double zoom);

} // namespace platform
