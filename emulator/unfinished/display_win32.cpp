/*
 * Provides the display functions without drawing: those for painting, cursor and status line
 * return at once, and those with a result give a fixed one or a bare window.
 */
#include "emulator/engine/display/cursor.h"
#include "emulator/engine/display/surface.h"
#include "emulator/engine/platform.h"
#include "emulator/shell/terminal_window.h"
#include "emulator/shell/window_layout.h"

std::array<Color, 16> colormap;
void invalidate_bitmap_area(const lu*, const RECT&) {}
void invalidate_window(const lu*) {}
int init_display(lu*)
{
    return 0;
}
void cursor_blink_on(lu*) {}
void cursor_blink_off(lu*) {}
void ref_scr(lu*, int, int) {}
void erase_scr(lu*) {}
void set_cell_size(lu*) {}
DeviceMeasures device_measures(const lu*)
{
    return {1, 1, 1, 1};
}
void show_cursor(lu*, int) {}
void hide_cursor(lu*) {}
void toggle_cursor_blink(lu*) {}
void toggle_cursor_shape(lu*) {}
void stop_blink_timer(lu*) {}
void draw_sl_symbol(lu*, StatusMessage, bool) {}
void redraw_status_line(lu*) {}
void show_sl_text(lu*, std::string_view, int) {}
ATOM register_term_class(const char*)
{
    // Nonzero, since 0 would mean failure; no class is registered.
    return 1;
}
HWND create_term_window(const char*)
{
    // STATIC is a class of the system's own, and a style of 0 leaves the window hidden.
    return CreateWindowA("STATIC", "", 0, 0, 0, 9, 9, nullptr, nullptr, nullptr, nullptr);
}
void set_window_title(lu*) {}
void center_dialog(HWND, HWND) {}
