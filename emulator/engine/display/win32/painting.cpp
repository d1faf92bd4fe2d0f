/*
 * Carries out the strokes with single GDI calls. Fills and inversions share one helper, which sets
 * the colour on the DC's stock brush, so there is no brush to make or free.
 */
#include "emulator/engine/display/win32/painting.h"

#include <vector>

namespace {

bool apply_color(HDC dc, const PixelRect& rect, Color color, DWORD operation)
{
    const SelectedObject brush{dc, GetStockObject(DC_BRUSH)};
    SetDCBrushColor(dc, color);
    return PatBlt(dc, rect.left, rect.top, rect.width(), rect.height(), operation);
}

}  // namespace

bool fill_rect(HDC dc, const PixelRect& rect, Color color)
{
    return apply_color(dc, rect, color, PATCOPY);
}

void invert_rect(HDC dc, const PixelRect& rect, Color color)
{
    apply_color(dc, rect, color, PATINVERT);
}

void draw_grid_text(HDC dc, const PixelRect& rect, std::string_view text, int pitch, Color color, Color background)
{
    // Most of a screen is blank, and the fill has already drawn that.
    text = text.substr(0, text.find_last_not_of(' ') + 1);
    // For text that is all blank the search gives npos, and npos + 1 wraps to 0. The call below
    // then has no characters, but ETO_OPAQUE still fills the rectangle.
    const std::vector<INT> advances(text.size(), pitch);
    const RECT area = win32_rect(rect);
    SetTextColor(dc, color);
    SetBkColor(dc, background);
    ExtTextOutA(dc, rect.left, rect.top, ETO_OPAQUE | ETO_CLIPPED, &area, text.data(), static_cast<UINT>(text.size()),
                advances.data());
}

void paint_from_bitmap(HWND window, HDC bitmap_dc, int scroll_x, int scroll_y)
{
    const PaintScope paint{window};
    const RECT& area = paint.area();
    // Copies only the area that needs painting; the window's x = 10 shows the bitmap's 10 +
    // scroll_x.
    BitBlt(paint.dc(), area.left, area.top, area.right - area.left, area.bottom - area.top, bitmap_dc,
           area.left + scroll_x, area.top + scroll_y, SRCCOPY);
}
