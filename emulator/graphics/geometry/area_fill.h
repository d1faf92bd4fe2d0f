// Finds the pixels inside an area, row by row. The device could fill the polygon itself, but takes time in the square
// of the number of its corners, and visits the rows beyond the screen too.
#pragma once

#include "emulator/engine/display/kept_vector.h"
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
KeptVector<PixelSpan> area_spans(const PixelPath& corners, const PixelRect& box);

/// What `area_spans` takes for the polygon within the box, found without it: a step for each row that an edge crosses,
/// and the steps of sorting the crossings of each row, which grow with their number times its logarithm.
struct AreaWork {
    std::uint64_t crossings = 0;
    std::uint64_t sorted = 0;
};

AreaWork area_work(const PixelPath& corners, const PixelRect& box);
