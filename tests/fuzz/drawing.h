// Does the portable half of Quelby's drawing, and checks what that would hand to Windows.
#pragma once

#include "emulator/engine/display/geometry.h"

/// Lays the session out for one font in all three uses.
void prepare_display(lu* session, FontMetrics font);

/// The cells that the engine has asked for since the last call, and the cursor.
void draw_text(lu* session);

void draw_status_line(lu* session);
void draw_picture(lu* session);
