// Paints the lines of figures straight into the session bitmap's memory, thin solid ones pixel for pixel as the
// device's pen draws them and the others as near its pens as their outlines come, at a cost in proportion to the
// pixels painted whatever the width or the line type.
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

/// Paints a line that starts at `start`, and that may have been cut into runs where it leaves the bitmap, as one call
/// of the device's pen would paint it whole. A thin solid line goes pixel by pixel, each segment up to its end, and
/// covers its last point too when its last stretch slants, as a wide pen does, unless that is where it started. Any
/// other line is one outline, which takes each pixel once however its runs overlap. The dash pattern starts afresh
/// with each run.
void paint_runs(const PixelPlane& plane, std::span<const PixelPath> runs, const LinePen& pen, PixelPoint start);

/// Whether painting a pixel again with the mix changes nothing, so that the pieces of a figure need not be gathered to
/// paint each pixel once.
constexpr bool repeats_harmlessly(Mix mix)
{
    return mix != Mix::Xor && mix != Mix::Underpaint;
}

/// Adds the pixels that `paint_runs` would paint to the set, which paints each of them once.
void gather_runs(SpanSet& pixels, std::span<const PixelPath> runs, const LinePen& pen, PixelPoint start);
