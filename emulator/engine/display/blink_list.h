// Keeps a session's list of what blinks in step with what has been drawn.
#pragma once

#include "emulator/engine/session/session.h"

/// Takes an area that is drawn anew out of the list. Of a record that reaches beyond it, the ends go on blinking.
void drop_from_blink_list(lu* session, const blink& area);

/// The rectangle around all that blinks on the status line, or on the screen.
PixelRect blinking_bounds(const lu* session, bool on_status_line);
