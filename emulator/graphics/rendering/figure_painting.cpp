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
#include "emulator/graphics/rendering/paint_meter.h"

#include <algorithm>
#include <functional>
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

/// Whether a line is to go to the error stream: a counting plane only counts it.
bool writes_report(const PixelPlane& plane)
{
    if (!plane.meter)
        return true;
    ++plane.meter->counts.reports;
    return false;
}

/// The runs of a curve, painted as one line, whose points were found at the cost of `found` each.
void paint_curve(const PixelPlane& plane, const LinePen& pen, const std::vector<PixelPath>& runs,
                 std::uint64_t PaintCounts::*found)
{
    if (runs.empty())
        return;
    if (plane.meter) {
        for (const PixelPath& run : runs)
            plane.meter->counts.*found += run.size();
    }
    paint_runs(plane, runs, pen, runs.front().front());
}

}  // namespace

void paint_polyline(const PixelPlane& plane, const ObjectHead& head, const PixelPath& path)
{
    if (head.line_type == line_type::invisible || path.empty() || gives_up(plane))
        return;
    if (plane.meter)
        plane.meter->counts.points += path.size();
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
    if (head.line_type == line_type::invisible || gives_up(plane))
        return;
    const LinePen pen = figure_pen(head);
    // The curves are painted as one line, so that where they meet is painted once.
    std::vector<PixelPath> runs;
    std::uint64_t* const tested = plane.meter ? &plane.meter->counts.curve_tests : nullptr;
    for (std::vector<PixelPath>& curve : fillet_curves(fillet, curve_reach(plane, pen), curve_detail(pen), tested)) {
        if (plane.meter && !curve.empty())
            ++plane.meter->counts.curves;
        std::ranges::move(curve, std::back_inserter(runs));
    }
    paint_curve(plane, pen, runs, &PaintCounts::fillet_points);
}

/// An ellipse ends where it starts.
void paint_arc(const PixelPlane& plane, const ObjectHead& head, const ArcFigure& arc)
{
    if (head.line_type == line_type::invisible || gives_up(plane))
        return;
    const LinePen pen = figure_pen(head);
    const PixelRect reach = curve_reach(plane, pen);
    if (plane.meter && !arc_passes_over(arc, reach))
        ++plane.meter->counts.arcs;
    std::uint64_t* const tested = plane.meter ? &plane.meter->counts.curve_tests : nullptr;
    paint_curve(plane, pen, arc_points(arc, reach, tested), &PaintCounts::arc_points);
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

/// Where each of the figure's markers can change the bitmap, its symbol and an opaque one's cell, and the cell that its
/// background replaces, in the order of drawing.
void add_marker_pieces(KeptVector<PaintedPiece>& pieces, const PixelPlane& plane, const ObjectHead& head,
                       const MarkerFigure& markers, const MarkerPixels& shape)
{
    PixelRect symbol{};
    for (const PixelRect& row : shape.rows)
        symbol = bounding_rect(symbol, row);
    const bool opaque = !has_clear_background(head);
    const PixelRect bitmap = whole_plane(plane);
    for (const PixelPoint corner : markers.corners) {
        const PixelRect cell = marker_cell(markers, corner);
        const PixelRect drawn = shifted(symbol, corner.x, corner.y);
        pieces.push_back({intersection(opaque ? bounding_rect(cell, drawn) : drawn, bitmap),
                          opaque ? intersection(cell, bitmap) : PixelRect{}});
    }
}

/// Where an image or each marker of a figure can change the bitmap, and what it replaces whole, in the order of
/// drawing; and the symbol of a marker figure. Other figures have none.
void add_pieces(KeptVector<PaintedPiece>& pieces, std::vector<MarkerPixels>& shapes, const PixelPlane& plane,
                const ObjectHead& head, const Figure& figure)
{
    if (const auto* image = std::get_if<ImageFigure>(&figure)) {
        const bool opaque = !has_clear_background(head);
        const PixelRect reach = image_reach(*image, whole_plane(plane), opaque);
        pieces.take_kept();
        pieces.push_back({reach, opaque ? reach : PixelRect{}});
    }
    else if (const auto* markers = std::get_if<MarkerFigure>(&figure)) {
        const MarkerSymbol symbol = is_undefined_symbol(markers->symbol) ? MarkerSymbol::Default : markers->symbol;
        shapes.push_back(marker_pixels(symbol, markers->width, markers->height, figure_pen(head), plane.meter));
        pieces.take_kept();
        add_marker_pieces(pieces, plane, head, *markers, shapes.back());
    }
}

RedrawPlan planned(const PixelPlane& plane, std::span<const PaintedPiece> pieces, std::vector<MarkerPixels> shapes)
{
    RedrawPlan plan{{plan_pieces(pieces)}, std::move(shapes)};
    if (plane.meter) {
        plane.meter->counts.pieces += pieces.size() + plan.hidden.plan.exposed.size();
        plane.meter->counts.covers_compared += plan.hidden.plan.compared;
    }
    return plan;
}

}  // namespace

RedrawPlan plan_redraw(const PixelPlane& plane, DisplayList& list)
{
    KeptVector<PaintedPiece> pieces;
    std::vector<MarkerPixels> shapes;
    for_each_object(
        list, [&](const DisplayObject& object) { add_pieces(pieces, shapes, plane, object.head, object.figure); });
    return planned(plane, pieces, std::move(shapes));
}

RedrawPlan plan_redraw(const PixelPlane& plane, const ObjectHead& head, const Figure& figure)
{
    KeptVector<PaintedPiece> pieces;
    std::vector<MarkerPixels> shapes;
    add_pieces(pieces, shapes, plane, head, figure);
    return planned(plane, pieces, std::move(shapes));
}

std::vector<std::vector<bool>> covered_figures(const PixelPlane& plane, DisplayList& list)
{
    KeptVector<PaintedPiece> pieces;
    std::vector<MarkerPixels> shapes;
    std::vector<std::size_t> firsts;  // Of each object's pieces, in the order of drawing.
    for_each_object(list, [&](const DisplayObject& object) {
        firsts.push_back(pieces.size());
        add_pieces(pieces, shapes, plane, object.head, object.figure);
    });
    firsts.push_back(pieces.size());
    const PiecePlan plan = plan_pieces(pieces);
    std::vector<std::vector<bool>> covered;
    std::size_t drawn = 0;
    for (const std::vector<DisplayObject>& objects : list.segments) {
        covered.emplace_back(objects.size());
        for (std::size_t place = objects.size(); place-- > 0; ++drawn) {
            const auto first = plan.hidden.begin() + static_cast<std::ptrdiff_t>(firsts[drawn]);
            const auto end = plan.hidden.begin() + static_cast<std::ptrdiff_t>(firsts[drawn + 1]);
            const auto* markers = std::get_if<MarkerFigure>(&objects[place].figure);
            // A symbol that does not exist is still to be reported by a redraw.
            const bool to_report = markers && is_undefined_symbol(markers->symbol);
            covered.back()[place] = first != end && !to_report && std::all_of(first, end, std::identity{});
        }
    }
    return covered;
}

void paint_image(const PixelPlane& plane, const ObjectHead& head, const ImageFigure& image, RedrawPlan& plan)
{
    if (!plan.hidden.take() && !gives_up(plane))
        paint_image(plane, image, plane_pixel(colormap[head.color]), !has_clear_background(head));
}

void paint_area(const PixelPlane& plane, const ObjectHead& head, const AreaFigure& area,
                const std::optional<FillPattern>& pattern, std::uint32_t background)
{
    if (gives_up(plane))
        return;
    if (!pattern) {
        if (writes_report(plane))
            diagnostic("no select on pattern brush\n");
        return;
    }
    for (const int type : area.curve_types) {
        if (writes_report(plane))
            diagnostic("%s: invalid area object: 0x%.2x\n", " draw_area", type);
    }

    if (PaintMeter* const meter = plane.meter) {
        const AreaWork work = area_work(area.outline, whole_plane(plane));
        meter->counts.edges += area.outline.size();
        meter->counts.fills += work.crossings > 0 ? 1 : 0;
        meter->counts.crossings += work.crossings;
        meter->counts.crossings_sorted += work.sorted;
        if (gives_up(plane))
            return;
    }
    const std::uint32_t color = plane_pixel(colormap[head.color]);
    for (const PixelSpan& span : area_spans(area.outline, whole_plane(plane)))
        mix_pattern_span(plane, span.y, span.left, span.right, *pattern, color, background, head.mix);
}

void paint_markers(const PixelPlane& plane, const ObjectHead& head, const MarkerFigure& markers, RedrawPlan& plan,
                   std::uint32_t background)
{
    const LinePen pen = figure_pen(head);
    const bool opaque = !has_clear_background(head);
    const MarkerPixels& shape = plan.shapes.at(plan.next_shape++);
    HiddenPieces& hidden = plan.hidden;
    if (plane.meter)
        plane.meter->counts.corners += markers.corners.size();
    std::vector<PixelRect> parts;
    for (const PixelPoint corner : markers.corners) {
        if (hidden.take() || gives_up(plane))
            continue;
        if (plane.meter)
            ++plane.meter->counts.markers;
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

/// A symbol that does not exist is reported once, on the first redraw that meets it, and replaced by the default.
void replace_undefined_symbol(const PixelPlane& plane, DisplayObject& object)
{
    auto* markers = std::get_if<MarkerFigure>(&object.figure);
    if (!markers || !is_undefined_symbol(markers->symbol) || plane.meter)
        return;
    diagnostic("%s: %s: invalid marker symbol: 0x%x, default used\n", program_name, "gr_predefined_marker",
               byte_of(markers->symbol));
    markers->symbol = MarkerSymbol::Default;
}

/// Routes each kind of figure to its painter.
struct Painter {
    const PixelPlane& plane;
    const ObjectHead& head;
    const PictureSetting& setting;
    RedrawPlan& plan;

    void operator()(const StringFigure& text) const { setting.draw_string(head, text); }
    void operator()(const LineFigure& line) const { paint_polyline(plane, head, line.points); }
    void operator()(const ImageFigure& image) const { paint_image(plane, head, image, plan); }
    void operator()(const ArcFigure& arc) const { paint_arc(plane, head, arc); }
    void operator()(const FilletFigure& fillet) const { paint_fillet(plane, head, fillet); }
    void operator()(const MarkerFigure& markers) const
    {
        paint_markers(plane, head, markers, plan, setting.background);
    }
    void operator()(const AreaFigure& area) const
    {
        paint_area(plane, head, area, setting.pattern_of(area), setting.pattern_background);
    }
};

}  // namespace

void paint_figure(const PixelPlane& plane, const ObjectHead& head, const Figure& figure, const PictureSetting& setting,
                  RedrawPlan& plan)
{
    if (plane.meter)
        ++plane.meter->counts.figures.at(figure.index());
    std::visit(Painter{plane, head, setting, plan}, figure);
}

void replay_picture(const PixelPlane& plane, DisplayList& list, const PictureSetting& setting,
                    const std::function<void(const DisplayObject&)>& before_each)
{
    RedrawPlan plan = plan_redraw(plane, list);
    for_each_object(list, [&](DisplayObject& object) {
        if (before_each)
            before_each(object);
        replace_undefined_symbol(plane, object);
        paint_figure(plane, object.head, object.figure, setting, plan);
    });
}
