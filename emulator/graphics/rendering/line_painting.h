// Paints the lines of figures straight into the session bitmap's memory, pixel for pixel as the device's pens draw
// them, at a cost in proportion to the pixels painted whatever the width or the line type.
#pragma once

#include "emulator/graphics/figures.h"
#include "emulator/graphics/rendering/raster.h"

#include <span>

/// A pen: its colour as the bitmap holds it, its mix, its width in pixels, and its line type's dash pattern (empty
/// for a solid line).
struct LinePen {
    std::uint32_t color = 0;
    Mix mix = Mix::Overpaint;
    int width = 1;
    std::span<const int> dashes{};

    constexpr bool is_thin_solid() const { return width <= 1 && dashes.empty(); }
};

/// The pen of a figure's head. Line type 8 is solid.
LinePen line_pen(const ObjectHead& head, Color color);

/// Whether the last stretch of a path is neither level nor upright.
bool ends_aslant(const PixelPath& path);

/// Paints a path as one call of the device's pen would: a thin solid line pixel by pixel, each segment up to its end;
/// other lines as one outline, each pixel once. A thin solid line also covers its last point when `end_pixel` is set,
/// as a wide pen covers the end of a slanting stretch.
void paint_line(const PixelPlane& plane, const PixelPath& path, const LinePen& pen, bool end_pixel);
