// Turns wide and dashed lines into the stretches of rows that they cover. The device draws such a line by outlining
// every segment, join and dash and filling the outline, at hundreds of times the cost of a thin line per pixel; found
// this way, a line costs about what it paints.
#pragma once

#include "emulator/engine/display/pixel_rect.h"
#include "emulator/graphics/geometry/points.h"

#include <cstdint>
#include <functional>
#include <span>

/// The lengths in pixels of a dash and a gap in turn, for the line types from 1 to 6. Empty for the others, which are
/// solid.
std::span<const int> dash_pattern(std::uint8_t line_type);

/// How a pen draws: its width in pixels, and its dash pattern (empty for a solid line).
struct StrokeStyle {
    int width = 1;
    std::span<const int> dashes{};
};

/// Takes the pixels of row `y` from `left` up to `right`, which is left out. The stretches of one row may overlap.
using RowPainter = std::function<void(int y, int left, int right)>;

/// The pixels within `box` that a pen of the style covers along the path, as the device's pen would: a solid line has
/// round ends and round joins; each dash of a dashed line has flat ends and round joins, and the pattern starts
/// afresh at the start of the path. A pixel is covered when a point just right of and below its centre is, so that
/// a line of even width has as many rows on each side.
void stroke_rows(const PixelPath& path, const StrokeStyle& style, const PixelRect& box, const RowPainter& paint);

/// Fewer points for the same line: each point that lies within `tolerance` pixels of the straight line between its
/// neighbours that are kept is left out. The first and the last point stay.
PixelPath simplified(const PixelPath& path, double tolerance);
