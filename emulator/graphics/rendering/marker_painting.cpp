#include "emulator/graphics/rendering/marker_painting.h"

#include "emulator/graphics/geometry/area_fill.h"
#include "emulator/graphics/geometry/discs.h"
#include "emulator/graphics/geometry/marker_shapes.h"
#include "emulator/graphics/geometry/strokes.h"

namespace {

void add_spans(SpanSet& pixels, const std::vector<PixelSpan>& spans)
{
    for (const PixelSpan& span : spans)
        pixels.add(span.y, span.left, span.right);
}

void add_outline(SpanSet& pixels, const PixelPath& outline, const LinePen& pen)
{
    if (!outline.empty())
        gather_runs(pixels, std::span{&outline, 1}, pen, outline.front());
}

/// Adds the pixels of the shape drawn with the pen, and to `angles` those whose angle round a circle's centre it finds.
void gather_marker(SpanSet& pixels, const MarkerShape& shape, const LinePen& pen, std::size_t* angles)
{
    const PixelRect& box = pixels.box();
    for (const PixelPath& stroke : shape.strokes)
        add_outline(pixels, stroke, pen);
    if (shape.filled_square)
        pixels.add(intersection(*shape.filled_square, box));
    if (!shape.filled_polygon.empty()) {
        add_spans(pixels, area_spans(shape.filled_polygon, box));
        // Closed, so that the outline turns at the first corner as at the others.
        PixelPath outline = shape.filled_polygon;
        outline.push_back(outline.front());
        add_outline(pixels, outline, pen);
    }
    const std::optional<PixelRect> round = shape.filled_circle ? shape.filled_circle : shape.circle;
    if (!round)
        return;
    if (shape.filled_circle)
        add_spans(pixels, disc_spans(*round, box));
    // A path of whole pixels can't have the middle of a circle of even size, which lies between pixels.
    if (!pen.is_thin_solid())
        add_spans(pixels, ring_spans(*round, pen.width, dash_pixels(pen.dashes), box, angles));
    else if (shape.circle)
        add_spans(pixels, rim_spans(*round, box));
}

}  // namespace

MarkerPixels marker_pixels(MarkerSymbol symbol, int width, int height, const LinePen& pen)
{
    const int beyond = marker_margin(pen.width);
    SpanSet gathered{{-beyond, -beyond, width + beyond, height + beyond}};
    std::size_t angles = 0;
    gather_marker(gathered, marker_shape(symbol, {0, 0}, width, height), pen, &angles);
    const std::size_t count = gathered.size();
    MarkerPixels marker{gathered.take_union(), 0, count, angles};
    for (const PixelRect& row : marker.rows)
        marker.pixels += static_cast<std::size_t>(row.width());
    return marker;
}

void paint_marker(const PixelPlane& plane, const MarkerPixels& marker, PixelPoint corner, const LinePen& pen,
                  std::optional<std::span<const PixelRect>> clip)
{
    // Only the rows on the bitmap, and for each part of the clip only the rows beside it: a tall cell may show a few
    // rows alone.
    const auto rows_from = [&](auto from, int y) {
        return std::ranges::lower_bound(from, marker.rows.end(), y - corner.y, {}, &PixelRect::top);
    };
    const auto paint = [&](auto from, auto to, int left_edge, int right_edge) {
        for (auto row = from; row != to; ++row) {
            mix_span(plane, row->top + corner.y, std::max(row->left + corner.x, left_edge),
                     std::min(row->right + corner.x, right_edge), pen.color, pen.mix);
        }
    };
    const auto first = rows_from(marker.rows.begin(), 0);
    const auto end = rows_from(first, plane.height);
    if (!clip)
        return paint(first, end, 0, plane.width);
    for (const PixelRect& part : *clip) {
        const auto from = rows_from(first, std::max(part.top, 0));
        paint(from, std::max(from, rows_from(from, std::min(part.bottom, plane.height))), part.left, part.right);
    }
}
