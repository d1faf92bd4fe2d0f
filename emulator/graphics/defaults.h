// The Set Defaults instruction.
#pragma once

#include "emulator/graphics/operand.h"

/// Gives the chosen attributes of one group the values that follow, or their standard ones.
void gr_set_defaults(lu* session, Operand operand);
