/*
 * Its refresh, pattern and symbol functions return without touching the session.
 */
#include "emulator/engine/display/symbol_bitmaps.h"
#include "emulator/engine/platform.h"
#include "emulator/graphics/patterns.h"

void refresh_gr(lu*) {}
void gr_load_patterns(lu*) {}
void draw_symbol_cell(lu*, int, int, int, int, Color) {}
