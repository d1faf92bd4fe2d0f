// Draws programmed symbols into a session's bitmap.
#pragma once

#include "emulator/engine/types.h"

/// Draws the symbol that a cell holds, from the set in a slot, with its top left corner at (x, y).
void draw_symbol_cell(lu* session, int position, int slot, int x, int y, Color color);
