#include "emulator/graphics/redraw_work.h"

#include "emulator/engine/session/session.h"
#include "emulator/engine/stream/attributes.h"
#include "emulator/engine/symbols/symbol_sets.h"
#include "emulator/graphics/geometry/clipping.h"
#include "emulator/graphics/geometry/marker_shapes.h"
#include "emulator/graphics/geometry/strokes.h"
#include "emulator/graphics/rendering/marker_painting.h"

#include <cmath>
#include <span>

namespace {

constexpr RedrawWeights weights = redraw_weights;

/// A box grown on every side.
PixelRect grown(const PixelRect& box, int margin)
{
    return {box.left - margin, box.top - margin, box.right + margin, box.bottom + margin};
}

/// The pixels of a rectangle, given in 64 bits since a host's coordinates reach far beyond the area.
std::uint64_t pixels_within(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                            const PixelRect& area)
{
    const std::int64_t width = std::min<std::int64_t>(right, area.right) - std::max<std::int64_t>(left, area.left);
    const std::int64_t height = std::min<std::int64_t>(bottom, area.bottom) - std::max<std::int64_t>(top, area.top);
    return width > 0 && height > 0 ? static_cast<std::uint64_t>(width * height) : 0;
}

std::uint64_t pixels_within(const PixelRect& rect, const PixelRect& area)
{
    return pixels_within(rect.left, rect.top, rect.right, rect.bottom, area);
}

/// A box's perimeter, which bounds the length of any piece of a convex curve inside it.
double perimeter(const PixelRect& box)
{
    return box.empty() ? 0 : 2.0 * (box.width() + box.height());
}

PixelRect bounds_of(std::span<const PixelPoint> points)
{
    const auto [left, right] = std::ranges::minmax(points, {}, &PixelPoint::x);
    const auto [top, bottom] = std::ranges::minmax(points, {}, &PixelPoint::y);
    return {left.x, top.y, right.x + 1, bottom.y + 1};
}

double distance(PixelPoint a, PixelPoint b)
{
    return std::hypot(static_cast<double>(b.x) - a.x, static_cast<double>(b.y) - a.y);
}

/// The length of the part of a straight line that lies within a box.
double length_within(PixelPoint start, PixelPoint end, const PixelRect& box)
{
    const std::optional<Stretch> seen = stretch_within(start, end, box);
    return seen ? (seen->to - seen->from) * distance(start, end) : 0;
}

std::uint64_t pen_width(const ObjectHead& head)
{
    return std::max<int>(head.line_width, 1);
}

/// The round end of the pen, which a wide stroke paints at each of its corners.
std::uint64_t join_work(const ObjectHead& head)
{
    return pen_width(head) * pen_width(head) * weights.join_pixel;
}

/// The rows that a wide pen paints along so long a stroke: a row for each pixel of its length, and its width for each
/// piece that it is painted in, each dash of a dashed line or the whole of a solid one.
double stroke_rows_along(double length, const ObjectHead& head)
{
    const std::span<const int> dashes = dash_pattern(head.line_type);
    double pieces = 1;
    if (!dashes.empty()) {
        double period = 0;
        for (const int dash : dashes)
            period += dash;
        pieces += std::ceil(length / period) * static_cast<double>(dashes.size()) / 2;
    }
    return length + pieces * static_cast<double>(pen_width(head) + 1);
}

/// What a stroke of that length, within the area, costs for each pixel of it and each row of a wide one. A curve has a
/// corner at about each pixel. The rows of a mix that must paint each pixel once are gathered and sorted first, and a
/// thin dashed line's pixels too.
std::uint64_t stroke_work(double length, const ObjectHead& head, bool curved = false)
{
    if (head.line_type == line_type::invisible)
        return 0;
    const bool dashed = !dash_pattern(head.line_type).empty();
    const std::uint64_t per_pixel =
        pen_width(head) * weights.stroke_pixel + (dashed ? weights.dash : 0) + (curved ? join_work(head) : 0);
    const auto pixels = static_cast<std::uint64_t>(std::ceil(length));
    const bool gathered = !repeats_harmlessly(head.mix) && (dashed || pen_width(head) > 1);
    const double rows = pen_width(head) > 1 ? stroke_rows_along(length, head) : gathered ? length : 0;
    const std::uint64_t per_row =
        (pen_width(head) > 1 ? weights.stroke_row : 0) + (gathered ? weights.gathered_row : 0);
    return pixels * per_pixel + static_cast<std::uint64_t>(std::ceil(rows)) * per_row;
}

/// Where a stroke can paint: the area, and half the pen beyond it.
PixelRect stroke_reach(const PixelRect& area, const ObjectHead& head)
{
    return grown(area, head.line_width / 2 + 1);
}

std::uint64_t points_work(std::size_t count)
{
    return count * weights.point;
}

std::uint64_t path_work(const PixelPath& path, const ObjectHead& head, const PixelRect& area)
{
    const PixelRect reach = stroke_reach(area, head);
    double length = 0;
    for (std::size_t next = 1; next < path.size(); ++next)
        length += length_within(path[next - 1], path[next], reach);
    return stroke_work(length, head) + path.size() * join_work(head) + points_work(path.size());
}

/// A curve is no longer than the lines through its control points, nor than it can be within their box.
double curve_length_within(std::span<const PixelPoint> controls, double polygon_length, const PixelRect& reach)
{
    return std::min(polygon_length, 2 * perimeter(intersection(bounds_of(controls), reach)));
}

std::uint64_t fillet_work(const PixelPath& points, const ObjectHead& head, const PixelRect& area)
{
    const PixelRect reach = stroke_reach(area, head);
    double length = 0;
    // The pieces meet halfway between inner points, as they are drawn.
    PixelPoint start = points.empty() ? PixelPoint{} : points[0];
    for (std::size_t index = 2; index < points.size(); ++index) {
        const PixelPoint control = points[index - 1];
        const PixelPoint end = index + 1 == points.size()
                                   ? points[index]
                                   : PixelPoint{(control.x + points[index].x) / 2, (control.y + points[index].y) / 2};
        const std::array piece{start, control, end};
        length += curve_length_within(piece, distance(start, control) + distance(control, end), reach);
        start = end;
    }
    const std::uint64_t finding = head.line_type == line_type::invisible ? 0 : weights.bezier_pixel;
    return stroke_work(length, head, true) + static_cast<std::uint64_t>(std::ceil(length)) * finding +
           points_work(points.size());
}

std::uint64_t arc_work(const ArcFigure& arc, const ObjectHead& head, const PixelRect& area)
{
    if (std::min(arc.major_radius, arc.minor_radius) <= 0)
        return 0;
    // No point of the ellipse lies nearer its centre than the smaller radius.
    const PixelRect reach = stroke_reach(area, head);
    const double farthest_corner =
        std::hypot(std::max(std::abs(reach.left - arc.centre.x), std::abs(reach.right - arc.centre.x)),
                   std::max(std::abs(reach.top - arc.centre.y), std::abs(reach.bottom - arc.centre.y)));
    if (farthest_corner < std::min(arc.major_radius, arc.minor_radius))
        return 0;
    // Whatever its rotation, the ellipse lies within the square of its larger radius, and is no longer than the
    // rectangle of its radii.
    const int radius = std::max(arc.major_radius, arc.minor_radius);
    const std::array square{PixelPoint{arc.centre.x - radius, arc.centre.y - radius},
                            PixelPoint{arc.centre.x + radius, arc.centre.y + radius}};
    const double length = 4.0 * (arc.major_radius + arc.minor_radius);
    return stroke_work(curve_length_within(square, length, reach), head, true);
}

/// Each marker paints the rows of its symbol that the painter finds once for the figure, and an opaque one fills the
/// part of its cell that no later cell fills again, at most its whole cell.
std::uint64_t marker_work(const MarkerFigure& markers, const ObjectHead& head, const PixelRect& area)
{
    const LinePen pen = line_pen(head, 0);
    const MarkerSymbol symbol = is_undefined_symbol(markers.symbol) ? MarkerSymbol::Default : markers.symbol;
    const MarkerPixels shape = marker_pixels(symbol, markers.width, markers.height, pen);
    const bool opaque = !has_clear_background(head);
    const int beyond = marker_margin(pen.width);
    std::uint64_t work = 0;
    for (const PixelPoint corner : markers.corners) {
        const std::int64_t left = std::int64_t{corner.x} - beyond;
        const std::int64_t top = std::int64_t{corner.y} - beyond;
        const std::int64_t right = std::int64_t{corner.x} + markers.width + beyond;
        const std::int64_t bottom = std::int64_t{corner.y} + markers.height + beyond;
        const std::uint64_t visible = pixels_within(left, top, right, bottom, area);
        if (visible == 0)
            continue;
        const auto visible_rows = static_cast<std::uint64_t>(std::min<std::int64_t>(bottom, area.bottom) -
                                                             std::max<std::int64_t>(top, area.top));
        const std::uint64_t cell = opaque ? pixels_within(corner.x, corner.y, std::int64_t{corner.x} + markers.width,
                                                          std::int64_t{corner.y} + markers.height, area)
                                          : 0;
        work += weights.marker + std::min<std::uint64_t>(shape.rows.size(), visible_rows) * weights.marker_row +
                std::min<std::uint64_t>(shape.pixels, visible) * weights.marker_pixel + cell * weights.fill_pixel;
    }
    return work + shape.gathered * weights.shape_span + points_work(markers.corners.size());
}

/// The rows that the edges of the outline cross within the area; finding the inside takes a step for each.
std::uint64_t crossings_within(const PixelPath& outline, const PixelRect& area)
{
    std::uint64_t rows = 0;
    for (std::size_t index = 0; index < outline.size(); ++index) {
        const auto [top, bottom] = std::minmax(outline[index].y, outline[(index + 1) % outline.size()].y);
        rows += static_cast<std::uint64_t>(std::max(0, std::min(bottom, area.bottom) - std::max(top, area.top)));
    }
    return rows;
}

std::uint64_t area_work(const AreaFigure& figure, const PixelRect& area)
{
    const std::uint64_t reports = figure.curve_types.size() * weights.report;
    if (figure.outline.empty())
        return reports;
    return pixels_within(bounds_of(figure.outline), area) * weights.fill_pixel +
           crossings_within(figure.outline, area) * weights.crossing + points_work(figure.outline.size()) + reports;
}

/// An opaque image paints the whole of its declared size; a clear one only the rows that it holds.
std::uint64_t image_work(const ImageFigure& image, const ObjectHead& head, const PixelRect& area)
{
    return pixels_within(image_reach(image, area, !has_clear_background(head)), area) * weights.image_pixel;
}

std::uint64_t strip_work(PixelPoint position, std::int64_t width, int height, const PixelRect& area)
{
    return pixels_within(position.x, position.y, position.x + width, std::int64_t{position.y} + height, area) *
           weights.text_pixel;
}

/// The strip that the symbols cover, as the set stands when the string is made, and a report for each that it lacks.
std::uint64_t symbol_string_work(const lu* session, const StringFigure& text, const PixelRect& area)
{
    const ps* set = symbol_set_in(session, rws_for_lcid(session, text.char_set));
    std::int64_t width = 0;
    int height = 0;
    std::uint64_t reports = 0;
    for (const std::uint8_t code_point : text.characters) {
        const ProgrammedSymbol* symbol = set ? find_symbol(*set, code_point - first_symbol_code_point) : nullptr;
        if (!symbol) {
            ++reports;
            continue;
        }
        width += symbol->pixels.width;
        height = std::max(height, symbol->pixels.height);
    }
    return strip_work(text.position, width, height, area) + reports * weights.report;
}

std::uint64_t string_work(const lu* session, const StringFigure& text, const PixelRect& area)
{
    const std::uint64_t characters = points_work(text.characters.size());
    if (text.char_set != 0)
        return symbol_string_work(session, text, area) + characters;
    // The font's glyphs are drawn in the font's own cell, whatever cell the string has.
    const dcb& display = session->dcb;
    return strip_work(text.position, std::ssize(text.characters) * display.alt_col,
                      std::max(display.alt_char_row, display.alt_row), area) +
           characters;
}

struct Weigh {
    const lu* session;
    const ObjectHead& head;
    const PixelRect& area;

    std::uint64_t operator()(const StringFigure& text) const { return string_work(session, text, area); }
    std::uint64_t operator()(const LineFigure& line) const { return path_work(line.points, head, area); }
    std::uint64_t operator()(const ImageFigure& image) const { return image_work(image, head, area); }
    std::uint64_t operator()(const ArcFigure& arc) const { return arc_work(arc, head, area); }
    std::uint64_t operator()(const FilletFigure& fillet) const { return fillet_work(fillet.points, head, area); }
    std::uint64_t operator()(const MarkerFigure& markers) const { return marker_work(markers, head, area); }
    std::uint64_t operator()(const AreaFigure& figure) const { return area_work(figure, area); }
};

}  // namespace

std::uint64_t redraw_work(const lu* session, const ObjectHead& head, const Figure& figure, const PixelRect& area)
{
    return weights.figure.at(figure.index()) + std::visit(Weigh{session, head, area}, figure);
}

PixelRect paintable_area(const lu* session)
{
    return {0, 0, std::max(session->grcb.width, session->dcb.bitmap_width),
            std::max(session->grcb.height, session->dcb.bitmap_height)};
}
