/*
 * Sets up the memory bitmap that a session draws into, and carries changes from it to the window.
 * Drawing code reports a rectangle to `invalidate_bitmap_area`, which converts it to window
 * coordinates and invalidates it; `paint_window` later copies the bitmap at the current scroll
 * position. Both share `awaiting_paint`, which spares repeated requests for an area already due.
 */
#include "emulator/engine/display/win32/surface.h"

#include "emulator/engine/display/geometry.h"
#include "emulator/engine/display/win32/bitmaps.h"
#include "emulator/engine/display/win32/cursor.h"
#include "emulator/engine/display/win32/painting.h"
#include "emulator/engine/platform.h"
#include "emulator/engine/session/map_files.h"
#include "emulator/engine/session/tables.h"
#include "emulator/engine/session/trace.h"
#include "emulator/engine/win32/program.h"
#include "emulator/graphics/rendering/win32/patterns.h"

#include <utility>

namespace {

constexpr int colors_for_monochrome = 3;
constexpr int colors_for_color = 16;

void set_colormap(const lu* session)
{
    const WindowDC device{session->hwnd};
    const int required = session->profile.monochrome ? colors_for_monochrome : colors_for_color;

    // A display of more than 256 colours does not count them.
    const int available = GetDeviceCaps(device.get(), NUMCOLORS);
    // A colour session needs 16, so a display reporting 8 ends the program, while one reporting -1
    // passes.
    if (GetDeviceCaps(device.get(), RASTERCAPS) != 0 && available >= 0 && available < required) {
        diagnostic("%s: Too few colors (%d), %d required\n", "set_colormap", available, required);
        exit_program(ExitFatal);
    }
    fill_colormap(session);
}

/// The bitmap begins black. It is one of 32 bits a pixel whatever the display, so that graphics can paint into its
/// memory.
bool create_bitmap(lu* session)
{
    const dcb& display = session->dcb;
    DisplaySurface& surface = *display.surface;
    const HDC dc = surface.hdc.get();
    PlaneBitmap made = create_plane_bitmap(dc, display.bitmap_width, display.bitmap_height);
    if (!made.bitmap)
        return false;
    // The bitmap and the pointer into its memory change together, since the pointer is valid only
    // as long as that bitmap lives.
    surface.bitmap = std::move(made.bitmap);
    surface.pixels = made.plane.pixels;
    // Until this is selected the DC draws on its default bitmap of one pixel, so the fill below
    // has to come later.
    SelectObject(dc, surface.bitmap.get());
    SelectObject(dc, surface.fonts[DisplayFont].get());
    PatBlt(dc, 0, 0, display.bitmap_width, display.bitmap_height, BLACKNESS);
    SetBkColor(dc, colormap[Black]);
    SetTextColor(dc, colormap[White]);
    return true;
}

}  // namespace

int init_display(lu* session)
{
    dcb& display = session->dcb;
    select_model(session);
    // Comes before any use of `colormap`, both for `bg` here and for the text colours in
    // `create_bitmap`.
    set_colormap(session);
    display.bg = colormap[Black];
    display.dtab = with_map_file(default_character_map, session->profile.charmap.c_str());
    session->slcb.shows_cursor_position = session->profile.caret_rowcol != 0;

    display.surface = std::make_shared<DisplaySurface>();
    display.surface->hdc.reset(CreateCompatibleDC(nullptr));
    // After a failure the surface remains but has no bitmap, so `can_draw` stays false.
    if (!session->hwnd || !display.surface->hdc || !size_window(session) || !create_bitmap(session))
        return -1;

    if (session->profile.caret_block)
        cursor_block(session);
    else
        cursor_underline(session);
    gr_load_patterns(session);
    return 0;
}

PixelPlane session_pixels(const lu* session)
{
    // GDI batches drawing calls; without the flush, direct access to the pixels could overtake
    // drawing still queued.
    GdiFlush();
    return {session->dcb.surface->pixels, session->dcb.bitmap_width, session->dcb.bitmap_height};
}

void invalidate_bitmap_area(const lu* session, const PixelRect& area)
{
    if (!can_draw(session))
        return;
    PixelRect& awaiting_paint = session->dcb.surface->awaiting_paint;
    // The bounding rectangle is unchanged only if the new area lies wholly inside the one already
    // due.
    if (bounding_rect(awaiting_paint, area) == awaiting_paint)
        return;
    // Replaced, not merged: the union of two distant areas would include pixels never invalidated,
    // and later changes there would be dropped. Forgetting the older area costs at most a repeated
    // request.
    awaiting_paint = area;
    // With a horizontal position of 120, bitmap column 300 is window column 180.
    const RECT in_window = win32_rect(shifted(area, -session->horizontal.position, -session->vertical.position));
    InvalidateRect(session->hwnd, &in_window, FALSE);
}

void invalidate_window(const lu* session)
{
    invalidate_bitmap_area(session, whole_bitmap(session));
}

void paint_window(const lu* session)
{
    session->dcb.surface->awaiting_paint = {};
    paint_from_bitmap(session->hwnd, session_dc(session), session->horizontal.position, session->vertical.position);
}

DeviceMeasures device_measures(const lu* session)
{
    const WindowDC device{session->hwnd};
    // At least 1, so that a device reporting 0 cannot cause a division by zero.
    const auto measure = [&](int index) { return std::max(1, GetDeviceCaps(device.get(), index)); };
    return {measure(HORZSIZE), measure(VERTSIZE), measure(HORZRES), measure(VERTRES)};
}
