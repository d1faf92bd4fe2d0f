// Draws the presentation space into the session's bitmap.
#include "emulator/engine/display/blink_list.h"
#include "emulator/engine/display/geometry.h"
#include "emulator/engine/display/text_runs.h"
#include "emulator/engine/display/win32/blink_timer.h"
#include "emulator/engine/display/win32/cursor.h"
#include "emulator/engine/display/win32/painting.h"
#include "emulator/engine/display/win32/surface.h"
#include "emulator/engine/display/win32/symbol_bitmaps.h"
#include "emulator/engine/platform.h"
#include "emulator/engine/session/trace.h"
#include "emulator/graphics/graphics.h"

namespace {

void draw_lines(const lu* session, const TextRun& run, Color color)
{
    for (const int position : run.overlined) {
        PixelRect cell = cells_rect(session, position, 1);
        // In a cell from x = 18 to 27 the line covers 18 to 25 and leaves the last pixel free.
        --cell.right;  // Neighbours stay apart.
        fill_rect(session_dc(session), line_across(cell, cell.top), color);
    }
    if (run.appearance.highlighting == Highlighting::Underscore) {
        const PixelRect text = text_rect(session, run.position, run.length());
        // The bottom edge lies just outside the rectangle, so this is the first row of pixels
        // below the text.
        fill_rect(session_dc(session), line_across(text, text.bottom), color);
    }
}

/// Gives the area drawn.
PixelRect draw_run(lu* session, const TextRun& run)
{
    const bool reverse = run.appearance.highlighting == Highlighting::Reverse;
    const Color color = reverse ? colormap[Black] : color_of(run.appearance);
    const Color background = reverse ? color_of(run.appearance) : session->dcb.bg;
    PixelRect drawn = cells_rect(session, run.position, run.length());
    // This fills the whole background, so symbols and lines have to come after it.
    draw_grid_text(session_dc(session), drawn, run.text, session->dcb.col, color, background);
    if (run.appearance.character_set != 0) {
        // The symbols report an area of their own, which is joined to that of the cells so that
        // all of it gets repainted on the window.
        drawn = bounding_rect(drawn, draw_symbol_cells(session, drawn, run.position, run.length(),
                                                       run.appearance.character_set, color, background));
    }
    draw_lines(session, run, color);
    return drawn;
}

void update_blink_list(lu* session, const TextRun& run)
{
    const blink area{text_rect(session, run.position, run.length())};
    // Whatever blinked here has just been drawn over. Dropping it first also keeps a run that
    // still blinks from being listed twice.
    drop_from_blink_list(session, area);
    if (run.appearance.highlighting == Highlighting::Blink && run.appearance.character_set == 0)
        start_blinking(session, area);
}

}  // namespace

void ref_scr(lu* session, int start, int count)
{
    if (!can_draw(session) || count <= 0)
        return;
    const GatheredDiagnostics diagnostics;  // Cells without their symbols report on every draw.
    // The cursor must be out before any cell is painted. Otherwise the exclusive or that later
    // removes it would meet new pixels and leave a block behind. It is drawn again when the
    // function ends.
    const CursorSetAside cursor{session};
    PixelRect touched;
    for (const TextRun& run : cut_into_runs(session, start, count)) {
        touched = bounding_rect(touched, draw_run(session, run));
        update_blink_list(session, run);
    }
    SetBkColor(session_dc(session), session->dcb.bg);  // Host graphics fill the gaps of their patterns with it.
    // One rectangle around all runs: if they wrap from the last row to the first, it takes in the
    // rows between as well.
    invalidate_bitmap_area(session, touched);
}

void erase_scr(lu* session)
{
    if (!can_draw(session))
        return;
    invalidate_window(session);
    // Has to precede the fill, since inverting afterwards would paint a cursor on the empty
    // screen. The cursor stays hidden until show_cursor is called.
    hide_cursor(session);
    if (!fill_rect(session_dc(session), whole_bitmap(session), session->dcb.bg))
        diagnostic("NOFILL, ERASESCR\n");
}

void select_cell_font(lu* session)
{
    // The font stays selected in the session's DC, and draw_grid_text writes with whatever is
    // selected there. This therefore has to run again whenever another font takes effect.
    if (can_draw(session))
        SelectObject(session_dc(session), session->dcb.surface->fonts[font_in_effect(session)].get());
}
