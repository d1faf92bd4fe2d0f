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

#include <algorithm>
#include <iterator>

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

void draw_polyline(const lu* session, const ObjectHead& head, const PixelPath& path)
{
    if (head.line_type == line_type::invisible || path.empty())
        return;
    paint_runs(session_pixels(session), visible_runs(path, line_reach(session)), figure_pen(head), path.front());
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

void draw_fillet(const lu* session, const ObjectHead& head, const FilletFigure& fillet)
{
    if (head.line_type == line_type::invisible)
        return;
    const LinePen pen = figure_pen(head);
    // The curves are painted as one line, so that where they meet is painted once.
    std::vector<PixelPath> runs;
    for (std::vector<PixelPath>& curve : fillet_curves(fillet, curve_reach(session, pen), curve_detail(pen)))
        std::ranges::move(curve, std::back_inserter(runs));
    if (!runs.empty())
        paint_runs(session_pixels(session), runs, pen, runs.front().front());
}

/// An ellipse ends where it starts.
void draw_arc(const lu* session, const ObjectHead& head, const ArcFigure& arc)
{
    if (head.line_type == line_type::invisible)
        return;
    const LinePen pen = figure_pen(head);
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

/// The device would lay out every character of a string that lies off the bitmap. The font's text is the one figure
/// that the device draws, in the object's colour.
void draw_string(lu* session, const ObjectHead& head, const StringFigure& text)
{
    if (text.char_set != 0)
        return draw_symbol_string(session, text);
    if (!text_reaches_bitmap(session, text))
        return;
    SetTextColor(session_dc(session), colormap[head.color]);
    TextOutA(session_dc(session), text.position.x, text.position.y, text.characters.data(),
             static_cast<int>(text.characters.size()));
}

/// Routes each kind of figure to its renderer.
struct Renderer {
    lu* session;
    const ObjectHead& head;
    HiddenPieces& hidden;

    void operator()(const StringFigure& text) const { draw_string(session, head, text); }
    void operator()(const LineFigure& line) const { draw_polyline(session, head, line.points); }
    void operator()(const ImageFigure& image) const { draw_image(session, head, image, hidden); }
    void operator()(const ArcFigure& arc) const { draw_arc(session, head, arc); }
    void operator()(const FilletFigure& fillet) const { draw_fillet(session, head, fillet); }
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
    const COLORREF text_color = GetTextColor(dc);
    HiddenPieces hidden = hidden_in(session, list);
    for_each_object(list, [&](DisplayObject& object) {
        std::visit(Renderer{session, object.head, hidden}, object.figure);
    });
    SetTextColor(dc, text_color);
    invalidate_window(session);
}
