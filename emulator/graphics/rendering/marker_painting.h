// Paints a marker symbol into the session bitmap's memory: its strokes, fills and outlines gathered into one set of
// row stretches, so that the symbol paints each of its pixels once under every mix, at a cost in proportion to them.
#pragma once

#include "emulator/graphics/geometry/marker_shapes.h"
#include "emulator/graphics/rendering/line_painting.h"

#include <optional>
#include <span>

/// Adds the pixels of the shape drawn with the pen: a filled shape is outlined with the pen too, as a pen and a brush
/// draw it together.
void gather_marker(SpanSet& pixels, const MarkerShape& shape, const LinePen& pen);

/// Paints one marker, only within the parts of `clip` when there are any. `scratch` is emptied, and keeps its memory
/// for the next marker.
void paint_marker(const PixelPlane& plane, SpanSet& scratch, const MarkerShape& shape, const LinePen& pen,
                  std::optional<std::span<const PixelRect>> clip);
