// The strokes with which the screen, the cursor and the status line are drawn. None of them makes a GDI object.
#pragma once

#include "common/handles.h"
#include "emulator/engine/display/pixel_rect.h"
#include "emulator/engine/types.h"

inline RECT win32_rect(const PixelRect& rect)
{
    return {rect.left, rect.top, rect.right, rect.bottom};
}

bool fill_rect(HDC dc, const PixelRect& rect, Color color);

/// Combines the pixels with the colour by exclusive or, so that a second call undoes the first.
void invert_rect(HDC dc, const PixelRect& rect, Color color);

/// Fills the rectangle and writes into its top left corner, one character every `pitch` pixels whatever the font's
/// own widths are.
void draw_grid_text(HDC dc, const PixelRect& rect, std::string_view text, int pitch, Color color, Color background);

/// Answers WM_PAINT from a bitmap that lies `scroll_x` pixels to the left and `scroll_y` above the window's corner.
void paint_from_bitmap(HWND window, HDC bitmap_dc, int scroll_x, int scroll_y);
