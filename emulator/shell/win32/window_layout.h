// The size, title and place of a session's window, and the place of its dialogs.
#pragma once

#include "common/handles.h"
#include "emulator/engine/types.h"

// `size_window` is declared with the engine, whose display set-up calls it.

/// Gives the window its title and first placement, and shows it.
void set_window_title(lu* session);

/// Over the middle of its owner, but wholly on the screen.
void center_dialog(HWND dialog, HWND owner);
