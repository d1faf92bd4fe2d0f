// What the engine needs of the host graphics.
#pragma once

#include "emulator/engine/types.h"

class Reply;

/// Makes the parser expect the first byte of a structured field.
void gr_begin_field(lu* session);

/// Takes the next bytes of a graphics data unit, segment or procedure.
void wsf_graphics(buf* buffer);

/// Weighs again the strings drawn from programmed symbols, whose sets have been loaded or taken away. Should they now
/// make the picture dearer than its budget allows, the newest of them leave it, and the host is told of the error.
void gr_symbols_changed(lu* session);

/// Empties the display list and resets the attributes, on a graphics model.
void gr_erase_graphics(lu* session);

void gr_detach_cursor(lu* session);
void gr_draw_cursor(lu* session, bool on);

/// Opens a read with the AID and the data unit that report graphic input.
void gr_format_gd(Reply& reply);
