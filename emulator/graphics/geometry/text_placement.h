// Where a graphics string lies on the bitmap. Its angle and shear move it, though the letters stay upright.
#pragma once

#include "emulator/engine/display/dcb.h"
#include "emulator/graphics/figures.h"

bool has_shear(const StringFigure& text);

/// Turns a new string's position, the start of its base line, and its cell into its top left corner and its extent.
/// A string of programmed symbols stays as it is.
void gr_load_text(const dcb& display, StringFigure& text);
