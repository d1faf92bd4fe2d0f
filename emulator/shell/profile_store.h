// Reads and writes profile records as registry values. The results are registry statuses.
#pragma once

#include "common/handles.h"
#include "emulator/engine/session/profile.h"

/// A failure leaves `record` as it was; a value that is too short replaces only its first bytes.
LSTATUS read_profile(HKEY key, const char* name, profile& record);

/// The same for the key's value at that place in the order of enumeration.
LSTATUS read_profile_at(HKEY key, DWORD index, profile& record);

LSTATUS write_profile(HKEY key, const char* name, profile record);
