// The pointer's buttons, which stand in for the selector pen and for Reset. Where the pointer is does not matter:
// the pen acts on the field of the keyboard's cursor.
#pragma once

#include "emulator/engine/types.h"

/// Handles the button message in the session's `key`.
void mouse_button(lu* session);

/// Selects or deselects the cursor's field, or sends it, as its first character designates.
void cursor_select(lu* session);
