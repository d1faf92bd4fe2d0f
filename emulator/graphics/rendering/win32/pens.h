// Turns a display object's mix, colour, line type and line width into the state of a device context.
#pragma once

#include "common/handles.h"
#include "emulator/engine/display/pixel_rect.h"
#include "emulator/graphics/figures.h"

/// Sets the mix and the text colour, and gives the pen for what the device still draws itself: the first wide lines
/// of a redraw, and thin outlines of filled markers. The caller selects it, and sets the mix back afterwards.
UniquePen gr_select_pen(HDC dc, const ObjectHead& head);

/// Draws with the selected pen.
void stroke_path(HDC dc, const PixelPath& path);

/// Draws with the selected pen and brush, and closes the path.
void fill_path(HDC dc, const PixelPath& path);
