// What is settled as the program starts, and only read from then on, by either thread.
#pragma once

#include <windows.h>

#include <string>

namespace vorp {

constexpr const wchar_t* program_name = L"Vorp";

struct Program {
    HINSTANCE instance = nullptr;
    HWND mainWindow = nullptr;
    DWORD windowThread = GetCurrentThreadId();
    bool debugMode = false;
    std::wstring listingFile;  ///< A temporary file that holds the last remote listing.
    std::wstring viewFile;     ///< A temporary file that holds the remote file last viewed.
};

inline Program program;

}  // namespace vorp
