// Shift, Ctrl and Caps Lock, and the two indicators that share a place on the status line: upshift and numeric.
#pragma once

#include "emulator/engine/types.h"

bool shift_held();

/// Not while Alt is held too: that is how Windows reports AltGr, with which national keyboards type characters.
bool ctrl_held();

/// Records the state of the modifier in `vkey`, if it is one, and refreshes both indicators.
void key_shift_state(lu* session);

/// Notes whether the cursor is in a numeric field, and shows whether the numeric lock applies.
void update_numeric_field(lu* session);

/// Whether only numeric input is accepted just now. Upshift overrides the lock.
bool numeric_lock_applies(const lu* session);
