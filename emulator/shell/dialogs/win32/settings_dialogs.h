// The dialogs that each edit one group of a profile's settings. They give true for OK; Cancel changes nothing.
#pragma once

#include "common/handles.h"
#include "emulator/engine/types.h"

// All edit the session's `work_profile`.
bool run_icon_dialog(HWND owner, lu* session);
bool run_window_dialog(HWND owner, lu* session);
bool run_cursor_dialog(HWND owner, lu* session);
bool run_caret_dialog(HWND owner, lu* session);
bool run_mapping_dialog(HWND owner, lu* session);
bool run_keyboard_dialog(HWND owner, lu* session);
bool run_color_dialog(HWND owner, lu* session);

// Without a session, these two edit `sys_profile`.
bool run_comm_dialog(HWND owner, lu* session);
bool run_font_dialog(HWND owner, lu* session);
