// Scrolls a session's bitmap in a window that is too small for it. The status line follows sideways only.
#pragma once

#include "emulator/engine/types.h"

/// Shows or hides each bar as the window's size requires. The window grows or shrinks by the bar, so that the client
/// area keeps its size.
void fit_scroll_bars(lu* session);

/// Carries out a request of the bar SB_HORZ or SB_VERT.
void scroll_window(lu* session, int bar, int request, int thumb_position);
