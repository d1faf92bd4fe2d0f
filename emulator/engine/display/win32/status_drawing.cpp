// Draws the status messages, or the ruler in their place, into the bitmap of the status window.
#include "emulator/engine/display/blink_list.h"
#include "emulator/engine/display/colors.h"
#include "emulator/engine/display/geometry.h"
#include "emulator/engine/display/win32/bitmaps.h"
#include "emulator/engine/display/win32/blink_timer.h"
#include "emulator/engine/display/win32/painting.h"
#include "emulator/engine/display/win32/status_window.h"
#include "emulator/engine/platform.h"
#include "emulator/engine/status/layouts.h"

namespace {

// In pixels of the status window.
constexpr int separator_y = 1;
// The ruler's marker starts below the separator and three pixels above the text, so that it stands
// out from the line.
constexpr int marker_top = 3;
constexpr int items_top = 6;
constexpr int left_margin = 1;
// Keeps the underline inside the item. With a height of 16 an item covers y = 6 to 21, and the
// line is at 22 - 2 = 20.
constexpr int underline_rise = 2;

HDC status_dc(const lu* session)
{
    return session->slcb.surface->hdc.get();
}

void blank_area(lu* session, const PixelRect& area)
{
    fill_rect(status_dc(session), area, session->dcb.bg);
    // Without this the timer would go on covering a place whose blinking item is gone. `true`
    // marks an area of the status line.
    drop_from_blink_list(session, {area, true});
    // Callers draw their new content after this and don't invalidate again.
    invalidate_status_window(session);
}

void blank_line(lu* session)
{
    const PixelRect band{0, 0, session->dcb.bitmap_width, status_band_height(session->dcb)};
    blank_area(session, band);
    // The separator lies within the band, so each blanking wipes it out and it has to be drawn
    // anew.
    fill_rect(status_dc(session), line_across(band, separator_y), colormap[White]);
}

PixelRect place_of(const dcb& display, const StatusLayout& layout)
{
    // Places are counted in units of `sl_wid`, the characters within them in `sl_char_width`. With
    // 8 for `sl_wid`, column 10 and width 5 give x = 81 to 121.
    const int x = layout.column * display.sl_wid + left_margin;
    // The extra spacing reaches below the items, where a box has its lower edge, so that blanking
    // the place clears the frame too.
    return {x, items_top, x + layout.width * display.sl_wid, items_top + display.sl_height + line_spacing};
}

PixelRect item_rect(const dcb& display, int x, int cells)
{
    return {x, items_top, x + cells * display.sl_char_width, items_top + display.sl_height};
}

/// The frame's right and bottom edges lie just outside the rectangle.
void draw_frame(HDC dc, const PixelRect& rect, Color color)
{
    fill_rect(dc, line_across(rect, rect.top), color);
    fill_rect(dc, line_across(rect, rect.bottom), color);
    // One pixel longer than the rectangle is high, to fill the lower right corner, which the lines
    // across don't reach. For 10 to 50 by 6 to 22, the right side is at x = 50 from y = 6 to 22.
    for (const int x : {rect.left, rect.right})
        fill_rect(dc, {x, rect.top, x + 1, rect.bottom + 1}, color);
}

/// Gives the x of the next item.
int draw_symbol_item(const lu* session, StatusSymbol which, int x, Color color)
{
    const StatusSymbolBitmap& symbol = session->slcb.surface->symbols[byte_of(which)];
    const PixelRect rect = item_rect(session->dcb, x, symbol.cells);
    // A symbol without a bitmap leaves a gap of its full width, so the items after it keep their
    // places.
    if (symbol.source) {
        blit_selected_bitmap(status_dc(session), symbol.source.get(), rect.left, rect.top, rect.width(), rect.height(),
                             BlitMode::StretchedMask, color);
    }
    return rect.right;
}

/// Gives the x of the next item.
int draw_text_item(lu* session, const StatusItem& item, int x, Color color)
{
    const HDC dc = status_dc(session);
    const std::string text = item_text(item, session->slcb);
    const PixelRect rect = item_rect(session->dcb, x, static_cast<int>(text.size()));
    const bool reverse = item.style == ItemStyle::Reverse;
    draw_grid_text(dc, rect, text, session->dcb.sl_char_width, reverse ? colormap[Black] : color,
                   reverse ? color : session->dcb.bg);
    // Decorations follow the text because draw_grid_text fills the whole rectangle. A blinking
    // item is listed only for an extended profile, as blink_session does nothing for others.
    if (item.style == ItemStyle::Underline)
        fill_rect(dc, line_across(rect, rect.bottom - underline_rise), color);
    else if (item.style == ItemStyle::Box)
        draw_frame(dc, rect, color);
    else if (item.style == ItemStyle::Blink && session->profile.extended)
        start_blinking(session, {rect, true});
    return rect.right;
}

void draw_messages(lu* session)
{
    const slcb& status = session->slcb;
    for (int number = 0; number < status_message_count; ++number) {
        if (status.messages[number])
            draw_sl_symbol(session, static_cast<StatusMessage>(number), true);
    }
    // Drawn last: draw_sl_symbol blanks the place first, so this message wins over one that shares
    // its place.
    if (status.inhibit_current)
        draw_sl_symbol(session, status.inhibit_current->message, true);
}

/// A ruler has to begin below the screen's first column. It closes up where the status font is too wide for it.
void draw_marked_text(const lu* session, std::string_view text, int column)
{
    const dcb& display = session->dcb;
    const int length = static_cast<int>(text.size());
    // The text must not be empty, which show_sl_text sees to. With 80 characters on a bitmap 640
    // wide, a font 10 wide is set at a pitch of 640 / 80 = 8.
    const int pitch = std::min(display.sl_char_width, display.bitmap_width / length);
    const int bottom = status_band_height(display);
    draw_grid_text(status_dc(session), {left_margin, items_top, display.bitmap_width, bottom}, text, pitch,
                   colormap[White], display.bg);
    const int x = left_margin + column * pitch;
    // Inverts what is there, so the text must be drawn first. The marker is never undone by
    // itself: moving it means drawing the whole line again.
    invert_rect(status_dc(session), {x, marker_top, x + pitch, bottom}, display.cursor.color);
}

}  // namespace

void draw_sl_symbol(lu* session, StatusMessage message, bool set)
{
    const StatusLayout* layout = layout_of(message);
    // While the ruler has the line, messages are not drawn; redraw_status_line brings back those
    // still set in the slcb once text mode ends.
    if (!has_status_window(session) || session->slcb.text_mode || !layout)
        return;
    const PixelRect place = place_of(session->dcb, *layout);
    blank_area(session, place);
    if (!set)
        return;
    const Color color = colormap[message_color(*layout, session->slcb)];
    int x = place.left;
    // `x` runs through the items: each begins where the one before it ended, and an entry with
    // neither symbol nor text takes no room.
    for (const StatusItem& item : layout->items) {
        if (item.symbol)
            x = draw_symbol_item(session, *item.symbol, x, color);
        else if (item.text)
            x = draw_text_item(session, item, x, color);
    }
}

void redraw_status_line(lu* session)
{
    if (!has_status_window(session))
        return;
    if (session->slcb.text_mode) {
        // The ruler is cut to the screen's columns. Should it be empty, show_sl_text turns text
        // mode off and calls back here, and the messages are drawn instead.
        show_sl_text(session, std::string_view{session->kbcb.ruler}.substr(0, session->col), session->kbcb.ruler_col);
        return;
    }
    blank_line(session);
    draw_messages(session);
}

void show_sl_text(lu* session, std::string_view text, int column)
{
    // Set before anything is drawn: with empty text, redraw_status_line must already find the mode
    // off, or it would turn to the ruler again. The mode is also kept while there is no status
    // window, for the next redraw.
    session->slcb.text_mode = !text.empty();
    if (text.empty()) {
        redraw_status_line(session);
    }
    else if (has_status_window(session)) {
        blank_line(session);
        draw_marked_text(session, text, column);
    }
}
