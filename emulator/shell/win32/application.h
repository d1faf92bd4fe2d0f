// What start-up finds out about the installation, for the rest of the program's life.
#pragma once

#include "common/handles.h"
#include "emulator/engine/win32/program.h"

#include <string>

// `res_inst`, the resource library that start-up loads, is declared with the engine, which draws its bitmaps too.

inline std::string help_path;

/// The user's language identifier in hexadecimal; empty when it could not be read.
inline std::string language_text;

constexpr const char* default_title = "Quelby  ";

inline HKEY hk_params = nullptr;
inline HKEY hk_sys_profiles = nullptr;
inline HKEY hk_user_profiles = nullptr;
inline HKEY hk_sessions = nullptr;

/// The class of the registry keys that the emulator creates.
constexpr const char* key_class = ".def";

/// The number that `language_text` gives; U.S. English while that is empty.
LANGID user_language();

/// Finds the installation in the registry, and loads its resource library. A failure is fatal.
void load_installation();

/// Opens the four keys above, creating the user's. A failure is fatal.
void open_settings_keys();
