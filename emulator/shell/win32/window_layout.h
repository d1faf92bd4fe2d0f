// The size, title and place of a session's window, and the place of its dialogs.
#pragma once

#include "common/handles.h"
#include "emulator/engine/types.h"

/// Makes the fonts, works out the cells, fits the window around them and gives it its status line. False on failure.
bool size_window(lu* session);

/// Gives the window its title and first placement, and shows it.
void set_window_title(lu* session);

/// Over the middle of its owner, but wholly on the screen.
void center_dialog(HWND dialog, HWND owner);
