// Makes a profile record fit for use, wherever it came from, and builds one from the command line and the defaults.
#pragma once

#include "emulator/shell/options.h"

constexpr const char* system_default_name = "default_sys";
constexpr const char* user_default_name = "default_usr";

/// The machine's default profile.
inline profile sys_profile{};

/// Terminates the texts, clears the slots of dialogs that are not open on this record, and selects telnet, which is
/// the only way to connect.
void normalize_profile(profile& record);

/// Each setting comes from its option, else from the user's default profile, else from the machine's.
profile profile_from_options(const Options& options, const std::optional<profile>& user, const profile& system);
