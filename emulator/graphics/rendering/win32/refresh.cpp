// Replays the display list into the session's bitmap, over the text that has just been drawn there.
#include "emulator/engine/display/geometry.h"
#include "emulator/engine/display/win32/bitmaps.h"
#include "emulator/engine/display/win32/cursor.h"
#include "emulator/engine/display/win32/surface.h"
#include "emulator/engine/display/win32/symbol_bitmaps.h"
#include "emulator/engine/platform.h"
#include "emulator/engine/session/trace.h"
#include "emulator/engine/symbols/symbol_sets.h"
#include "emulator/graphics/geometry/area_fill.h"
#include "emulator/graphics/geometry/clipping.h"
#include "emulator/graphics/geometry/curves.h"
#include "emulator/graphics/geometry/text_placement.h"
#include "emulator/graphics/graphics_cursor.h"
#include "emulator/graphics/rendering/images.h"
#include "emulator/graphics/rendering/line_painting.h"
#include "emulator/graphics/rendering/raster.h"
#include "emulator/graphics/rendering/win32/markers.h"
#include "emulator/graphics/rendering/win32/pens.h"

#include <climits>
#include <cmath>

namespace {

/// Lines are cut off this far outside the bitmap, where even the widest pen no longer reaches in.
constexpr int clipping_margin = 256;

PixelRect beyond_bitmap(const lu* session, int margin)
{
    return {-margin, -margin, session->dcb.bitmap_width + margin, session->dcb.bitmap_height + margin};
}

/// The box that lines are cut to.
PixelRect line_reach(const lu* session)
{
    return beyond_bitmap(session, clipping_margin);
}

/// Within which the points of a curve are worth computing. A thin solid line shows only on the bitmap. Other lines
/// take the margin, so that the dashes of a curve that leaves the bitmap for a while are in step when it comes back.
PixelRect curve_reach(const lu* session, const LinePen& pen)
{
    return pen.is_thin_solid() ? beyond_bitmap(session, 1) : line_reach(session);
}

LinePen figure_pen(const ObjectHead& head)
{
    return line_pen(head, colormap[head.color]);
}

/// The device's own pen draws a wide line a little differently from `paint_runs`, at a hundred times the cost for each
/// pixel and more. It draws the wide lines of a redraw while this share of its work lasts, so that those of a real
/// chart stay as they have always been; past it, a line costs what it paints.
class DeviceShare {
public:
    /// Takes the work of a figure with so many points, and as long in pixels, when it is within what is left.
    bool take(double points, double length, int width)
    {
        if (points > points_ || length * width > pixels_)
            return false;
        points_ -= points;
        pixels_ -= length * width;
        return true;
    }

private:
    // Well above what the wide lines of a real chart take, and little time for the device at most.
    double points_ = 5'000;
    double pixels_ = 50'000;
};

double length_of(const PixelPath& path)
{
    double length = 0;
    for (std::size_t end = 1; end < path.size(); ++end)
        length += std::hypot(path[end].x - path[end - 1].x, path[end].y - path[end - 1].y);
    return length;
}

/// Whether the device draws the figure, whose runs have so many points and are so long.
bool device_draws(DeviceShare& share, const LinePen& pen, double points, double length)
{
    return pen.width > 1 && share.take(points, length, pen.width);
}

/// The device is given the whole of each curve, so that it draws one outline as for a line.
constexpr PixelRect everywhere{INT_MIN / 2, INT_MIN / 2, INT_MAX / 2, INT_MAX / 2};

void stroke_with_device(const lu* session, std::span<const PixelPath> paths)
{
    for (const PixelPath& path : paths)
        stroke_path(session_dc(session), path);
}

void draw_polyline(const lu* session, const ObjectHead& head, const PixelPath& path, DeviceShare& share)
{
    if (head.line_type == line_type::invisible || path.empty())
        return;
    const LinePen pen = figure_pen(head);
    if (device_draws(share, pen, static_cast<double>(path.size()), length_of(path)))
        return stroke_path(session_dc(session), path);
    paint_runs(session_pixels(session), visible_runs(path, line_reach(session)), pen, path.front());
}

/// A wide solid line hides a curve's steps. The device walks the dashes of a wide line along those steps and rounds
/// each of them, so the dashes are only as it draws them if they are walked along the steps too; but each step costs
/// about its width in rows, so the widest dashed curves are followed to half a pixel.
CurveDetail curve_detail(const LinePen& pen)
{
    constexpr int widest_stepped_dashes = 16;
    const bool stepped = pen.width == 1 || (!pen.dashes.empty() && pen.width <= widest_stepped_dashes);
    return stepped ? CurveDetail::PixelSteps : CurveDetail::Flat;
}

/// A curve has about a point for each pixel of its length, which is at most that of the fillet's points.
void draw_fillet(const lu* session, const ObjectHead& head, const FilletFigure& fillet, DeviceShare& share)
{
    if (head.line_type == line_type::invisible)
        return;
    const LinePen pen = figure_pen(head);
    const double length = length_of(fillet.points);
    if (device_draws(share, pen, length, length)) {
        for (const std::vector<PixelPath>& curve : fillet_curves(fillet, everywhere))
            stroke_with_device(session, curve);
        return;
    }
    const CurveDetail detail = curve_detail(pen);
    const PixelPlane plane = session_pixels(session);
    for (const std::vector<PixelPath>& curve : fillet_curves(fillet, curve_reach(session, pen), detail)) {
        if (!curve.empty())
            paint_runs(plane, curve, pen, curve.front().front());
    }
}

/// An ellipse ends where it starts. It has at most a point for each pixel of its length, which is at most that of the
/// circle of its larger radius.
void draw_arc(const lu* session, const ObjectHead& head, const ArcFigure& arc, DeviceShare& share)
{
    if (head.line_type == line_type::invisible)
        return;
    const LinePen pen = figure_pen(head);
    const double length = full_turn * std::max(arc.major_radius, arc.minor_radius);
    if (device_draws(share, pen, length, length))
        return stroke_with_device(session, arc_points(arc, everywhere));
    const std::vector<PixelPath> runs = arc_points(arc, curve_reach(session, pen));
    if (!runs.empty())
        paint_runs(session_pixels(session), runs, pen, runs.front().front());
}

/// The images and markers of one redraw in the order of drawing, of which those that a later one covers are left out.
HiddenPieces hidden_in(const lu* session, DisplayList& list)
{
    std::vector<PaintedPiece> pieces;
    for_each_object(list, [&](const DisplayObject& object) {
        if (const auto* image = std::get_if<ImageFigure>(&object.figure)) {
            const bool opaque = !has_clear_background(object.head);
            const PixelRect reach = image_reach(*image, whole_bitmap(session), opaque);
            pieces.push_back({reach, opaque ? reach : PixelRect{}});
        }
        else if (const auto* markers = std::get_if<MarkerFigure>(&object.figure)) {
            add_marker_pieces(pieces, session, object.head, *markers);
        }
    });
    return {plan_pieces(pieces)};
}

void draw_image(const lu* session, const ObjectHead& head, const ImageFigure& image, HiddenPieces& hidden)
{
    if (!hidden.take())
        paint_image(session_pixels(session), image, plane_pixel(colormap[head.color]), !has_clear_background(head));
}

/// Painted into the bitmap's memory. A pattern's gaps take the background colour that the screen's text has left in the
/// device context, as a pattern brush's would.
void draw_area(const lu* session, const ObjectHead& head, const AreaFigure& area)
{
    const std::optional<FillPattern> pattern = area.pattern ? session->grcb.patterns[*area.pattern] : std::nullopt;
    if (!pattern)
        return diagnostic("no select on pattern brush\n");
    for (const int type : area.curve_types)
        diagnostic("%s: invalid area object: 0x%.2x\n", " draw_area", type);

    const std::vector<PixelSpan> spans = area_spans(area.outline, whole_bitmap(session));
    if (spans.empty())
        return;
    const PixelPlane plane = session_pixels(session);
    const std::uint32_t color = plane_pixel(colormap[head.color]);
    const std::uint32_t background = plane_pixel(GetBkColor(session_dc(session)));
    for (const PixelSpan& span : spans)
        mix_pattern_span(plane, span.y, span.left, span.right, *pattern, color, background, head.mix);
}

void draw_symbol_string(lu* session, const StringFigure& text)
{
    const int rws = rws_for_lcid(session, text.char_set);
    const ps* set = symbol_set_in(session, rws);
    std::vector<PlacedSymbol> symbols;
    int x = text.position.x;
    for (const std::uint8_t code_point : text.characters) {
        const ProgrammedSymbol* symbol = set ? find_symbol(*set, code_point - first_symbol_code_point) : nullptr;
        if (!symbol) {
            diagnostic("draw_string: unable to create bitmap for symbol: 0x%.2x, rws: %d\n", code_point, rws);
            continue;
        }
        symbols.push_back({symbol, x});
        x += symbol->pixels.width;
    }
    if (set)
        copy_symbols(session, symbols, text.position.y, is_color_slot(rws));
    if (text.char_angle != 0)
        diagnostic("text has angle\n");
    if (has_shear(text))
        diagnostic("text has shear\n");
}

/// Whether text from its top left corner on can reach the bitmap. Each character takes at most the font's widest cell,
/// and a whole cell all round is allowed for glyphs that overhang theirs.
bool text_reaches_bitmap(const lu* session, const StringFigure& text)
{
    TEXTMETRICA font{};
    GetTextMetricsA(session_dc(session), &font);
    const int margin = font.tmMaxCharWidth + font.tmHeight;
    const auto [x, y] = text.position;
    const int width = static_cast<int>(text.characters.size()) * font.tmMaxCharWidth;
    return overlap({x - margin, y - margin, x + width + margin, y + font.tmHeight + margin}, whole_bitmap(session));
}

/// The device would lay out every character of a string that lies off the bitmap.
void draw_string(lu* session, const StringFigure& text)
{
    if (text.char_set != 0)
        return draw_symbol_string(session, text);
    if (text_reaches_bitmap(session, text))
        TextOutA(session_dc(session), text.position.x, text.position.y, text.characters.data(),
                 static_cast<int>(text.characters.size()));
}

/// Routes each kind of figure to its renderer.
struct Renderer {
    lu* session;
    const ObjectHead& head;
    DeviceShare& share;
    HiddenPieces& hidden;

    void operator()(const StringFigure& text) const { draw_string(session, text); }
    void operator()(const LineFigure& line) const { draw_polyline(session, head, line.points, share); }
    void operator()(const ImageFigure& image) const { draw_image(session, head, image, hidden); }
    void operator()(const ArcFigure& arc) const { draw_arc(session, head, arc, share); }
    void operator()(const FilletFigure& fillet) const { draw_fillet(session, head, fillet, share); }
    void operator()(MarkerFigure& markers) const { draw_markers(session, head, markers, hidden); }
    void operator()(const AreaFigure& area) const { draw_area(session, head, area); }
};

}  // namespace

void refresh_gr(lu* session)
{
    DisplayList& list = session->grcb.display_list;
    if (!session->dcb.surface)
        return diagnostic("REFGR, NULL dcb\n");
    if (list.segments.empty() || !can_draw(session))
        return;
    const GatheredDiagnostics diagnostics;  // Strings of symbols that the set lacks report on every redraw.
    const HiddenGraphicsCursor graphics_cursor{session};
    const CursorSetAside text_cursor{session};
    const HDC dc = session_dc(session);
    DeviceShare share;
    HiddenPieces hidden = hidden_in(session, list);
    for_each_object(list, [&](DisplayObject& object) {
        const UniquePen pen = gr_select_pen(dc, object.head);
        const SelectedObject selected{dc, pen.get()};
        std::visit(Renderer{session, object.head, share, hidden}, object.figure);
    });
    SetROP2(dc, R2_COPYPEN);
    invalidate_window(session);
}
