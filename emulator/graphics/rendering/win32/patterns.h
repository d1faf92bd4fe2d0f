// The fill patterns of areas.
#pragma once

#include "emulator/engine/types.h"

/// Loads the patterns, and sizes the character and marker cells. The display's cell sizes must be known.
void gr_load_patterns(lu* session);
