// What the main window's controls do, and which of that is handed to a worker.
#pragma once

#include <windows.h>

#include <shellapi.h>

namespace vorp {

void OnCommand(int id, int notification);

/// Enter in a mask edit applies the mask.
void OnEnterKey(HWND control);

void OnDropFiles(HDROP drop);

}  // namespace vorp
