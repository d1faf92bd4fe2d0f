// Puts new figures into the picture: into the current segment, and into the area that is open.
#pragma once

#include "emulator/graphics/figures.h"
#include "emulator/graphics/operand.h"

/// The figure takes the attributes now in effect.
void gr_add_object(lu* session, Figure figure);

void gr_begin_area(lu* session, std::uint8_t flags);

/// An operand that is not all zeros drops the area.
void gr_end_area(lu* session, Operand operand);

/// Marks where a structured field begins, so that all it adds can be taken back.
void gr_begin_field_additions(lu* session);
