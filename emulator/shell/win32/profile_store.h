// Keeps profiles as registry values, and session sets as keys of them. The results are registry statuses.
#pragma once

#include "common/handles.h"
#include "emulator/engine/session/profile.h"

#include <string>
#include <vector>

/// Of a profile or a session set.
constexpr std::size_t longest_stored_name = 29;

enum class ProfileCommand { Store, Recall, Delete };

/// A failure leaves `record` as it was; a value that is too short replaces only its first bytes.
LSTATUS read_profile(HKEY key, const char* name, profile& record);

/// The same for the key's value at that place in the order of enumeration.
LSTATUS read_profile_at(HKEY key, DWORD index, profile& record);

LSTATUS write_profile(HKEY key, const char* name, profile record);

/// The session sets of `hk_sessions`, or the profiles of another key. Names that are too long are passed over.
std::vector<std::string> stored_names(HKEY key);

/// Stores the session's `work_profile` under that name, recalls it from there, or deletes what is stored.
/// With `hk_sessions` the name is that of a set, which takes the running profiles of all open sessions, and which
/// only start-up can recall.
LSTATUS profile_action(ProfileCommand command, HKEY key, lu* session, const std::string& name);
