// Draws programmed symbols into a session's bitmap. The symbols of a row are put side by side in memory and drawn with
// one call, since a call for each costs far more than its few pixels.
#pragma once

#include "emulator/engine/display/pixel_rect.h"
#include "emulator/engine/display/placed_symbol.h"
#include "emulator/engine/symbols/ps.h"
#include "emulator/engine/types.h"

#include <span>

/// Draws the symbols that `count` cells of one row hold, from the set in a slot. `cells`, their area, has just been
/// filled with `background`; a monochrome symbol's set pixels take `color`. Gives the area drawn: symbols are sized for
/// the default screen, and reach beyond the smaller cells of a wide one.
PixelRect draw_symbol_cells(lu* session, const PixelRect& cells, int position, int count, int slot, Color color,
                            Color background);

/// Copies symbols of one set, each whole at its place in a row whose top is `y`, and each later one over those before:
/// in the colour map's colours, or in black and white from a monochrome set.
void copy_symbols(lu* session, std::span<const PlacedSymbol> symbols, int y, bool colored);
