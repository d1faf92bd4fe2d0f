// The program's string resources. A missing one is empty.
#pragma once

#include <windows.h>

#include <string>

namespace framework {

std::wstring load_text(UINT string_id);

/// The string with the path in place of %1, and the system's text for the last error in place of %2.
std::wstring text_about_file(UINT string_id, const std::wstring& path);

}  // namespace framework
