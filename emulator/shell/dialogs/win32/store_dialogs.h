// The Save, Recall and Delete dialogs, which name a profile or a session set in the registry and act on it.
#pragma once

#include "common/handles.h"
#include "emulator/engine/types.h"

#include <string>

/// Stores the session's `work_profile`, or all open sessions as a set. `offered_name` may be empty.
void run_save_dialog(HWND owner, lu* session, const std::string& offered_name);

/// True when a stored profile has replaced the session's `work_profile`.
bool run_recall_dialog(HWND owner, lu* session);

void run_delete_dialog(HWND owner, lu* session);
