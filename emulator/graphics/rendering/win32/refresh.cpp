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
#include "emulator/graphics/rendering/raster.h"
#include "emulator/graphics/rendering/win32/markers.h"
#include "emulator/graphics/rendering/win32/pens.h"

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
PixelRect curve_reach(const lu* session, const ObjectHead& head)
{
    return has_cosmetic_pen(head) ? beyond_bitmap(session, 1) : line_reach(session);
}

void stroke_visible_runs(const lu* session, const ObjectHead& head, const PixelPath& path)
{
    for (const PixelPath& run : visible_runs(path, line_reach(session)))
        stroke_path(session_dc(session), run, head);
}

void stroke_each(const lu* session, const ObjectHead& head, const std::vector<PixelPath>& paths)
{
    for (const PixelPath& path : paths)
        stroke_visible_runs(session, head, path);
}

void draw_polyline(const lu* session, const ObjectHead& head, const PixelPath& path)
{
    if (head.line_type != line_type::invisible)
        stroke_visible_runs(session, head, path);
}

void draw_fillet(const lu* session, const ObjectHead& head, const FilletFigure& fillet)
{
    if (head.line_type != line_type::invisible)
        stroke_each(session, head, fillet_pieces(fillet, curve_reach(session, head)));
}

void draw_arc(const lu* session, const ObjectHead& head, const ArcFigure& arc)
{
    if (head.line_type != line_type::invisible)
        stroke_each(session, head, arc_points(arc, curve_reach(session, head)));
}

/// The images of one redraw in the order of drawing, and which of them a later one hides.
struct ImagesOfRedraw {
    std::vector<bool> hidden;
    std::size_t next = 0;
};

ImagesOfRedraw images_of(const lu* session, DisplayList& list)
{
    std::vector<PaintedImage> images;
    for_each_object(list, [&](const DisplayObject& object) {
        if (const auto* image = std::get_if<ImageFigure>(&object.figure)) {
            const bool opaque = !has_clear_background(object.head);
            images.push_back({image_reach(*image, whole_bitmap(session), opaque), opaque});
        }
    });
    return {hidden_images(images)};
}

void draw_image(const lu* session, const ObjectHead& head, const ImageFigure& image, ImagesOfRedraw& images)
{
    if (!images.hidden[images.next++])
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
    ImagesOfRedraw& images;

    void operator()(const StringFigure& text) const { draw_string(session, text); }
    void operator()(const LineFigure& line) const { draw_polyline(session, head, line.points); }
    void operator()(const ImageFigure& image) const { draw_image(session, head, image, images); }
    void operator()(const ArcFigure& arc) const { draw_arc(session, head, arc); }
    void operator()(const FilletFigure& fillet) const { draw_fillet(session, head, fillet); }
    void operator()(MarkerFigure& markers) const { draw_markers(session, head, markers); }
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
    ImagesOfRedraw images = images_of(session, list);
    for_each_object(list, [&](DisplayObject& object) {
        const UniquePen pen = gr_select_pen(dc, object.head);
        const SelectedObject selected{dc, pen.get()};
        std::visit(Renderer{session, object.head, images}, object.figure);
    });
    SetROP2(dc, R2_COPYPEN);
    invalidate_window(session);
}
