// Opens a session: its block, settings, window and display, and then its connection.
#pragma once

#include "emulator/engine/types.h"

#include <string>

/// Set once a session has been connected. From then on the dialogs show host and character set read-only.
inline bool connection_mode_set = false;

/// Builds a session that is neither connected nor shown yet; `resolve_profile` says what the arguments choose.
/// None on failure, which ends the program when no other session is open.
lu* init_3179(const lu* existing, const std::string& profile_name);

/// Connects a new session and shows its window. False when that failed, which has closed the session.
bool connect_and_show(lu* session);
