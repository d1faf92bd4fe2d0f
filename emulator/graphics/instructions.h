// The procedure instructions, which work the graphics cursor, erase the picture and set defaults.
#pragma once

#include "emulator/engine/types.h"

/// Takes the next bytes of a procedure's body.
void gr_proc_instr(buf* buffer);
