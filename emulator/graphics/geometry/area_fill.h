// Finds the pixels inside an area, row by row. The device could fill the polygon itself, but takes time in the square
// of the number of its corners, and visits the rows beyond the screen too.
#pragma once

#include "emulator/engine/display/pixel_rect.h"
#include "emulator/graphics/geometry/points.h"

#include <cstdint>

/// Pixels `left` to `right` - 1 of row `y`.
struct PixelSpan {
    int y = 0;
    int left = 0;
    int right = 0;

    bool operator==(const PixelSpan&) const = default;
};

/// The inside of a polygon within a box, as spans that neither overlap nor touch, from the top row down and each row
/// from the left. A pixel is inside when an odd number of edges pass through it or to its left; the bottom row is left
/// out, so neighbouring areas share no pixel. Takes time in the number of rows and the edges that cross them, and
/// nothing for each pixel.
std::vector<PixelSpan> area_spans(const PixelPath& corners, const PixelRect& box);

/// The rows that the edges of the polygon cross within the box, each of which `area_spans` takes a step for.
std::uint64_t area_crossings(const PixelPath& corners, const PixelRect& box);
