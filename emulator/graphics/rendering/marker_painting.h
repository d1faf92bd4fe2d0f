// Paints marker symbols into the session bitmap's memory. A symbol's strokes, fills and outlines are gathered once for
// each figure into one set of row stretches, which each of its markers paints moved to its cell: so a symbol paints
// each of its pixels once under every mix, and a marker costs the rows and pixels that it paints.
#pragma once

#include "emulator/graphics/codes.h"
#include "emulator/graphics/rendering/line_painting.h"
#include "emulator/graphics/rendering/paint_meter.h"

#include <optional>
#include <span>
#include <vector>

/// The pixels of a marker whose cell has its top left corner at (0, 0), drawn with the pen: rectangles one pixel high,
/// from the top row down, none overlapping. A filled diamond or dot is outlined with the pen too, as a pen and a brush
/// draw it together; a filled square is the brush's alone.
struct MarkerPixels {
    std::vector<PixelRect> rows;
    std::size_t pixels = 0;
};

/// How far beyond its cell a marker's symbol can reach with a pen of that width, with a pixel to spare for rounding.
constexpr int marker_margin(int pen_width)
{
    return pen_width / 2 + 2;
}

/// Counts what finding them takes on the meter, if given: they are found once for a figure, whatever the number of its
/// markers.
MarkerPixels marker_pixels(MarkerSymbol symbol, int width, int height, const LinePen& pen, PaintMeter* meter = nullptr);

/// Paints the marker whose cell has its top left corner at `corner`, only within the parts of `clip` when there are
/// any.
void paint_marker(const PixelPlane& plane, const MarkerPixels& marker, PixelPoint corner, const LinePen& pen,
                  std::optional<std::span<const PixelRect>> clip);
