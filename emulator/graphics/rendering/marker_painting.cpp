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

/// Adds the pixels of the shape drawn with the pen, and counts what it takes to find them.
void gather_marker(SpanSet& pixels, const MarkerShape& shape, const LinePen& pen, PaintMeter* meter)
{
    const PixelRect& box = pixels.box();
    PaintCounts unmetered;  // Counted and let go, when the symbol is found for painting rather than for weighing.
    PaintCounts& counts = meter ? meter->counts : unmetered;
    for (const PixelPath& stroke : shape.strokes) {
        ++counts.parts;
        counts.points += stroke.size();
        add_outline(pixels, stroke, pen);
    }
    if (shape.filled_square) {
        ++counts.parts;
        pixels.add(intersection(*shape.filled_square, box));
    }
    if (!shape.filled_polygon.empty()) {
        // The fill and the outline.
        counts.parts += 2;
        counts.edges += shape.filled_polygon.size();
        if (meter) {
            const AreaWork work = area_work(shape.filled_polygon, box);
            counts.crossings += work.crossings;
            counts.crossings_sorted += work.sorted;
        }
        add_spans(pixels, area_spans(shape.filled_polygon, box));
        // Closed, so that the outline turns at the first corner as at the others.
        PixelPath outline = shape.filled_polygon;
        outline.push_back(outline.front());
        counts.points += outline.size();
        add_outline(pixels, outline, pen);
    }
    const std::optional<PixelRect> round = shape.filled_circle ? shape.filled_circle : shape.circle;
    if (!round)
        return;
    RoundWork round_work;
    if (shape.filled_circle) {
        ++counts.parts;
        add_spans(pixels, disc_spans(*round, box, &round_work));
    }
    // A path of whole pixels can't have the middle of a circle of even size, which lies between pixels.
    if (!pen.is_thin_solid()) {
        ++counts.parts;
        add_spans(pixels, ring_spans(*round, pen.width, dash_pixels(pen.dashes), box, &round_work));
    }
    else if (shape.circle) {
        ++counts.parts;
        add_spans(pixels, rim_spans(*round, box, &round_work));
    }
    counts.round_rows += round_work.rows;
    counts.angles += round_work.angles;
}

}  // namespace

MarkerPixels marker_pixels(MarkerSymbol symbol, int width, int height, const LinePen& pen, PaintMeter* meter)
{
    const int beyond = marker_margin(pen.width);
    SpanSet gathered{{-beyond, -beyond, width + beyond, height + beyond}, meter};
    gather_marker(gathered, marker_shape(symbol, {0, 0}, width, height), pen, meter);
    MarkerPixels marker{gathered.take_union(), 0};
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
    if (plane.meter)
        plane.meter->counts.clips += clip->size();
    for (const PixelRect& part : *clip) {
        const auto from = rows_from(first, std::max(part.top, 0));
        paint(from, std::max(from, rows_from(from, std::min(part.bottom, plane.height))), part.left, part.right);
    }
}
