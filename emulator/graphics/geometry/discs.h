// The pixels of the round marker symbols: a disc that fills a box, and its rim.
#pragma once

#include "emulator/engine/display/pixel_rect.h"
#include "emulator/graphics/geometry/area_fill.h"

#include <cstdint>
#include <vector>

/// What finding a round symbol's pixels takes: the rows worked out across it, each with a square root, and the pixels
/// whose angle round the centre was found.
struct RoundWork {
    std::uint64_t rows = 0;
    std::uint64_t angles = 0;
};

/// The disc that the box bounds, its rim included: the pixels whose centres lie within the ellipse through the middles
/// of the box's outer pixels, grown by a little so that its widest rows reach the box's edges. One span for each row
/// from the top down, none outside `within`. What it takes is added to `work`, when given; so for the others.
std::vector<PixelSpan> disc_spans(const PixelRect& box, const PixelRect& within, RoundWork* work = nullptr);

/// The ring that a pen `pen_width` wide paints round that disc's rim, centred where the disc is: the pixels whose
/// centres lie within half the pen's width of the rim. With a dash pattern (one flag for each pixel of its period, as
/// `dash_pixels` gives), only those that its dashes light, counted along the circle from its rightmost point and
/// upwards, as the circle's path runs, each pixel's angle round the centre found to look it up in the pattern. For a
/// circle box; one span or two for each row, none outside `within`.
std::vector<PixelSpan> ring_spans(const PixelRect& box, int pen_width, const std::vector<bool>& dashes,
                                  const PixelRect& within, RoundWork* work = nullptr);

/// The rim of that disc alone: the pixels of the disc that have a neighbour above, below, left or right outside it.
/// It is joined at corners, as a line one pixel wide is.
std::vector<PixelSpan> rim_spans(const PixelRect& box, const PixelRect& within, RoundWork* work = nullptr);
