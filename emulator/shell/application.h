// What start-up finds out about the installation, for the rest of the program's life.
#pragma once

#include "common/handles.h"

#include <string>

/// The resource library, from which every dialog, menu, text, icon and bitmap comes.
inline HMODULE res_inst = nullptr;

inline std::string help_path;

/// The user's language identifier in hexadecimal; empty when it could not be read.
inline std::string language_text;

constexpr const char* default_title = "Quelby  ";

inline HKEY hk_params = nullptr;
inline HKEY hk_sys_profiles = nullptr;
inline HKEY hk_user_profiles = nullptr;
inline HKEY hk_sessions = nullptr;
