// Finds the pixels inside an area. The device could fill the polygon itself, but takes time in the square of the number
// of its corners, and visits the rows beyond the screen too.
#pragma once

#include "emulator/engine/display/pixel_rect.h"
#include "emulator/graphics/geometry/points.h"

/// The inside of a polygon within a box, as rectangles that don't overlap. A pixel is inside when an odd number of
/// edges pass through it or to its left; the bottom row is left out, so neighbouring areas share no pixel.
std::vector<PixelRect> area_pieces(const PixelPath& corners, const PixelRect& box);
