// What the engine's Windows half takes from the program above it: the resource library, the way an error is shown to
// the user, and the layout of a session's window. Only the shell knows them: its start-up loads the library, and it
// defines the two functions. The engine declares them here, so that it never reaches up into the shell.
#pragma once

#include "common/handles.h"
#include "emulator/engine/types.h"

/// The resource library, from which every dialog, menu, text, icon and bitmap comes.
inline HMODULE res_inst = nullptr;

/// Shows a string of the resource library in a box. `system_code` is a Windows error code, or 0. A fatal error ends
/// the program.
void error_box(DWORD system_code, UINT string_id, bool fatal);

/// Makes the fonts, works out the cells, fits the window around them and gives it its status line. False on failure.
bool size_window(lu* session);
