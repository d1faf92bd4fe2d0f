// Finds the delivered Quelby.dll from a Win32 test program.
#pragma once

#include "common/handles.h"

#include <array>
#include <filesystem>

inline std::filesystem::path resource_library_path()
{
    std::array<wchar_t, MAX_PATH> program{};
    GetModuleFileNameW(nullptr, program.data(), program.size());
    return std::filesystem::path{program.data()}.parent_path().parent_path() / "dist" / "Quelby.dll";
}
