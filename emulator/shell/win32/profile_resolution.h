// Decides which settings a new session runs with.
#pragma once

#include "emulator/engine/session/session.h"

/// The models or profiles that the user has picked for the next sessions. An empty entry is unused.
inline std::array<std::string, max_sessions> profile_names;

/// Takes the first name out of `profile_names`. Empty when none is left.
std::string take_profile_name();

/// Fills the session's profiles: from the session set or the profiles of the command line, from the `work_profile` of
/// an `existing` session, or from the options, which may run dialogs. A `name` then selects a model or a stored
/// profile. False when the session can't be had.
bool resolve_profile(lu* session, const lu* existing, std::string name);
