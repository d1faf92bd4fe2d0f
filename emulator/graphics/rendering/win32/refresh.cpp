// Replays the display list into the session's bitmap, over the text that has just been drawn there.
#include "emulator/engine/display/geometry.h"
#include "emulator/engine/display/win32/bitmaps.h"
#include "emulator/engine/display/win32/cursor.h"
#include "emulator/engine/display/win32/surface.h"
#include "emulator/engine/display/win32/symbol_bitmaps.h"
#include "emulator/engine/platform.h"
#include "emulator/engine/session/trace.h"
#include "emulator/engine/symbols/symbol_sets.h"
#include "emulator/graphics/geometry/text_placement.h"
#include "emulator/graphics/graphics_cursor.h"
#include "emulator/graphics/rendering/figure_painting.h"
#include "emulator/graphics/rendering/text_painting.h"

namespace {

void draw_symbol_string(lu* session, const StringFigure& text)
{
    const SymbolRow row = lay_out_symbols(session, text);
    for (const std::uint8_t code_point : row.missing)
        diagnostic("draw_string: unable to create bitmap for symbol: 0x%.2x, rws: %d\n", code_point, row.rws);
    if (row.set)
        copy_symbols(session, row.symbols, text.position.y, is_color_slot(row.rws));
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
    const PictureSetting setting{
        .background = plane_pixel(session->dcb.bg),
        // A pattern's gaps take the background colour that the screen's text has left in the device context.
        .pattern_background = plane_pixel(GetBkColor(dc)),
        .pattern_of = [&](const AreaFigure& area) { return area_pattern(session->grcb, area); },
        .draw_string = [&](const ObjectHead& head, const StringFigure& text) { draw_string(session, head, text); },
    };
    replay_picture(session_pixels(session), list, setting);
    SetTextColor(dc, text_color);
    invalidate_window(session);
}
