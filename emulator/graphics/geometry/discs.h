// The pixels of the round marker symbols: a disc that fills a box, and its rim.
#pragma once

#include "emulator/engine/display/pixel_rect.h"
#include "emulator/graphics/geometry/area_fill.h"

#include <vector>

/// The disc that the box bounds, its rim included: the pixels whose centres lie within the ellipse through the middles
/// of the box's outer pixels, grown by a little so that its widest rows reach the box's edges. One span for each row
/// from the top down, none outside `within`.
std::vector<PixelSpan> disc_spans(const PixelRect& box, const PixelRect& within);

/// The rim of that disc alone: the pixels of the disc that have a neighbour above, below, left or right outside it.
/// It is joined at corners, as a line one pixel wide is.
std::vector<PixelSpan> rim_spans(const PixelRect& box, const PixelRect& within);
