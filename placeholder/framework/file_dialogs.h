// The system's Open and Save As dialogs. Both give a full path, or nothing when the user cancels.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace framework {

std::optional<std::wstring> ask_file_to_open(HWND owner);

/// The dialog itself asks before it accepts a file that exists.
std::optional<std::wstring> ask_file_to_save(HWND owner, const std::wstring& suggestion);

}  // namespace framework
