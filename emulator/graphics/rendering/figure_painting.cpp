#include "emulator/graphics/rendering/figure_painting.h"

#include "emulator/engine/display/colors.h"
#include "emulator/engine/session/trace.h"
#include "emulator/graphics/geometry/area_fill.h"
#include "emulator/graphics/geometry/clipping.h"
#include "emulator/graphics/geometry/curves.h"
#include "emulator/graphics/geometry/marker_shapes.h"
#include "emulator/graphics/rendering/images.h"
#include "emulator/graphics/rendering/line_painting.h"
#include "emulator/graphics/rendering/marker_painting.h"

#include <algorithm>
#include <iterator>

namespace {

PixelRect whole_plane(const PixelPlane& plane)
{
    return {0, 0, plane.width, plane.height};
}

/// Curves are followed this far outside the bitmap, where even the widest pen no longer reaches in.
constexpr int curve_margin = 256;

PixelRect beyond_plane(const PixelPlane& plane, int margin)
{
    return {-margin, -margin, plane.width + margin, plane.height + margin};
}

/// Within which the points of a curve are worth computing. A thin solid line shows only on the bitmap. Other lines
/// take the margin, so that the dashes of a curve that leaves the bitmap for a while are in step when it comes back.
PixelRect curve_reach(const PixelPlane& plane, const LinePen& pen)
{
    return pen.is_thin_solid() ? beyond_plane(plane, 1) : beyond_plane(plane, curve_margin);
}

LinePen figure_pen(const ObjectHead& head)
{
    return line_pen(head, colormap[head.color]);
}

}  // namespace

void paint_polyline(const PixelPlane& plane, const ObjectHead& head, const PixelPath& path)
{
    if (head.line_type == line_type::invisible || path.empty())
        return;
    // Whole, however far it reaches beyond the bitmap: cut there, its pixels and its dashes would start from the cut
    // rather than from its first point. The painters cost only what lies near the bitmap.
    paint_runs(plane, std::span{&path, 1}, figure_pen(head), path.front());
}

namespace {

/// A wide solid line hides a curve's steps. The device walks the dashes of a wide line along those steps and rounds
/// each of them, so the dashes are only as it draws them if they are walked along the steps too; but each step costs
/// about its width in rows, so the widest dashed curves are followed to half a pixel.
CurveDetail curve_detail(const LinePen& pen)
{
    constexpr int widest_stepped_dashes = 16;
    const bool stepped = pen.width == 1 || (!pen.dashes.empty() && pen.width <= widest_stepped_dashes);
    return stepped ? CurveDetail::PixelSteps : CurveDetail::Flat;
}

}  // namespace

void paint_fillet(const PixelPlane& plane, const ObjectHead& head, const FilletFigure& fillet)
{
    if (head.line_type == line_type::invisible)
        return;
    const LinePen pen = figure_pen(head);
    // The curves are painted as one line, so that where they meet is painted once.
    std::vector<PixelPath> runs;
    for (std::vector<PixelPath>& curve : fillet_curves(fillet, curve_reach(plane, pen), curve_detail(pen)))
        std::ranges::move(curve, std::back_inserter(runs));
    if (!runs.empty())
        paint_runs(plane, runs, pen, runs.front().front());
}

/// An ellipse ends where it starts.
void paint_arc(const PixelPlane& plane, const ObjectHead& head, const ArcFigure& arc)
{
    if (head.line_type == line_type::invisible)
        return;
    const LinePen pen = figure_pen(head);
    const std::vector<PixelPath> runs = arc_points(arc, curve_reach(plane, pen));
    if (!runs.empty())
        paint_runs(plane, runs, pen, runs.front().front());
}

namespace {

/// Covers the rectangle with the colour whatever the mix, as a brush does.
void fill_cell(const PixelPlane& plane, const PixelRect& rect, std::uint32_t color)
{
    for (int y = rect.top; y < rect.bottom; ++y)
        mix_span(plane, y, rect.left, rect.right, color, Mix::Overpaint);
}

PixelRect marker_cell(const MarkerFigure& markers, PixelPoint corner)
{
    return shifted({0, 0, markers.width, markers.height}, corner.x, corner.y);
}

/// Where a marker can paint: its cell, and as far as its pen reaches beyond it.
PixelRect marker_reach(const MarkerFigure& markers, PixelPoint corner, int pen_width)
{
    const int beyond = marker_margin(pen_width);
    return {corner.x - beyond, corner.y - beyond, corner.x + markers.width + beyond,
            corner.y + markers.height + beyond};
}

/// Where an opaque marker paints its shape: the parts of its cell that no later cell fills again, and as far as its pen
/// reaches beyond the cell, which no cell fills. None of them overlap.
void painted_parts(std::vector<PixelRect>& parts, std::span<const PixelRect> exposed, const PixelRect& cell,
                   const PixelRect& reach)
{
    parts.assign(exposed.begin(), exposed.end());
    const PixelRect bands[] = {{reach.left, reach.top, reach.right, cell.top},
                               {reach.left, cell.bottom, reach.right, reach.bottom},
                               {reach.left, cell.top, cell.left, cell.bottom},
                               {cell.right, cell.top, reach.right, cell.bottom}};
    for (const PixelRect& band : bands) {
        if (!band.empty())
            parts.push_back(band);
    }
}

/// Where each of the figure's markers can change the bitmap, and the cell that its background replaces, in the order
/// of drawing.
void add_marker_pieces(std::vector<PaintedPiece>& pieces, const PixelPlane& plane, const ObjectHead& head,
                       const MarkerFigure& markers)
{
    const int pen_width = line_pen(head, colormap[head.color]).width;
    const PixelRect bitmap = whole_plane(plane);
    for (const PixelPoint corner : markers.corners) {
        const PixelRect cell = intersection(marker_cell(markers, corner), bitmap);
        pieces.push_back({intersection(marker_reach(markers, corner, pen_width), bitmap),
                          has_clear_background(head) ? PixelRect{} : cell});
    }
}

}  // namespace

HiddenPieces hidden_pieces(const PixelPlane& plane, DisplayList& list)
{
    std::vector<PaintedPiece> pieces;
    for_each_object(list, [&](const DisplayObject& object) {
        if (const auto* image = std::get_if<ImageFigure>(&object.figure)) {
            const bool opaque = !has_clear_background(object.head);
            const PixelRect reach = image_reach(*image, whole_plane(plane), opaque);
            pieces.push_back({reach, opaque ? reach : PixelRect{}});
        }
        else if (const auto* markers = std::get_if<MarkerFigure>(&object.figure)) {
            add_marker_pieces(pieces, plane, object.head, *markers);
        }
    });
    return {plan_pieces(pieces)};
}

void paint_image(const PixelPlane& plane, const ObjectHead& head, const ImageFigure& image, HiddenPieces& hidden)
{
    if (!hidden.take())
        paint_image(plane, image, plane_pixel(colormap[head.color]), !has_clear_background(head));
}

void paint_area(const PixelPlane& plane, const ObjectHead& head, const AreaFigure& area,
                const std::optional<FillPattern>& pattern, std::uint32_t background)
{
    if (!pattern)
        return diagnostic("no select on pattern brush\n");
    for (const int type : area.curve_types)
        diagnostic("%s: invalid area object: 0x%.2x\n", " draw_area", type);

    const std::uint32_t color = plane_pixel(colormap[head.color]);
    for (const PixelSpan& span : area_spans(area.outline, whole_plane(plane)))
        mix_pattern_span(plane, span.y, span.left, span.right, *pattern, color, background, head.mix);
}

void paint_markers(const PixelPlane& plane, const ObjectHead& head, MarkerFigure& markers, HiddenPieces& hidden,
                   std::uint32_t background)
{
    if (is_undefined_symbol(markers.symbol)) {
        diagnostic("%s: %s: invalid marker symbol: 0x%x, default used\n", program_name, "gr_predefined_marker",
                   byte_of(markers.symbol));
        markers.symbol = MarkerSymbol::Default;
    }
    const LinePen pen = line_pen(head, colormap[head.color]);
    const bool opaque = !has_clear_background(head);
    const MarkerPixels shape = marker_pixels(markers.symbol, markers.width, markers.height, pen);
    std::vector<PixelRect> parts;
    for (const PixelPoint corner : markers.corners) {
        if (hidden.take())
            continue;
        const std::span<const PixelRect> exposed = hidden.exposed();
        for (const PixelRect& part : exposed)
            fill_cell(plane, part, background);
        if (opaque)
            painted_parts(parts, exposed, marker_cell(markers, corner), marker_reach(markers, corner, pen.width));
        paint_marker(plane, shape, corner, pen,
                     opaque ? std::optional{std::span<const PixelRect>{parts}} : std::nullopt);
    }
}

namespace {

/// Routes each kind of figure to its painter.
struct Painter {
    const PixelPlane& plane;
    const ObjectHead& head;
    const PictureSetting& setting;
    HiddenPieces& hidden;

    void operator()(const StringFigure& text) const { setting.draw_string(head, text); }
    void operator()(const LineFigure& line) const { paint_polyline(plane, head, line.points); }
    void operator()(const ImageFigure& image) const { paint_image(plane, head, image, hidden); }
    void operator()(const ArcFigure& arc) const { paint_arc(plane, head, arc); }
    void operator()(const FilletFigure& fillet) const { paint_fillet(plane, head, fillet); }
    void operator()(MarkerFigure& markers) const { paint_markers(plane, head, markers, hidden, setting.background); }
    void operator()(const AreaFigure& area) const
    {
        paint_area(plane, head, area, setting.pattern_of(area), setting.pattern_background);
    }
};

}  // namespace

void replay_picture(const PixelPlane& plane, DisplayList& list, const PictureSetting& setting,
                    const std::function<void(const DisplayObject&)>& before_each)
{
    HiddenPieces hidden = hidden_pieces(plane, list);
    for_each_object(list, [&](DisplayObject& object) {
        if (before_each)
            before_each(object);
        std::visit(Painter{plane, object.head, setting, hidden}, object.figure);
    });
}
