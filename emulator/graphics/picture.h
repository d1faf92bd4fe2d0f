// Puts new figures into the picture: into the current segment, and into the area that is open.
#pragma once

#include "emulator/graphics/figures.h"
#include "emulator/graphics/operand.h"

/// The figure takes the attributes now in effect.
void gr_add_object(lu* session, Figure figure);

void gr_begin_area(lu* session, std::uint8_t flags);

/// An operand that is not all zeros drops the area.
void gr_end_area(lu* session, Operand operand);
