// The indicators of the extended attributes under the cursor.
#pragma once

#include "emulator/engine/types.h"

/// Shows which attributes apply at a position and where they come from, on a screen that has any.
void sl_ext_attr(lu* session, int position);

void clear_attribute_indicators(lu* session);
