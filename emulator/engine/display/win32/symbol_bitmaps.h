// Draws programmed symbols into a session's bitmap.
#pragma once

#include "emulator/engine/display/pixel_rect.h"
#include "emulator/engine/types.h"

/// Draws the symbol that a cell holds, from the set in a slot, with its top left corner at (x, y). Gives the
/// area drawn: symbols are sized for the default screen, and reach beyond the smaller cells of a wide one.
PixelRect draw_symbol_cell(lu* session, int position, int slot, int x, int y, Color color);
