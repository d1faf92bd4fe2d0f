// What the program runs on and as whom, and the centring of a child window.
#pragma once

#include <windows.h>

#include <cstdint>

enum class PlatformCode : std::uint32_t { Nt310 = 1, Nt350 = 2, Windows95 = 3, Win32s = 4, OtherNt3 = 5, LaterNt = 6 };

/// Classifies a version number in the form that GetVersion returns.
PlatformCode platform_of_version(DWORD version);
PlatformCode GetPlatformCode();

constexpr bool has_short_names(PlatformCode platform)
{
    return platform != PlatformCode::Nt310 && platform != PlatformCode::Win32s;
}

/// Centres the child in its parent's client area, keeping its top left corner inside, and raises it to the top.
BOOL CenterWindowInParent(HWND parent, HWND child);

/// FALSE, with ERROR_PRIVILEGE_NOT_HELD, when the built-in Administrators group is not among the groups.
BOOL includes_administrators(const TOKEN_GROUPS& groups);

/// Whether the process's token names the Administrators group. It does so for an administrator who is not elevated
/// too, so this is no proof that an operation will be allowed.
BOOL IsUserAdministrator();
