// A session's symbol sets, by slot (RWS) and by the host's name for them (LCID).
#pragma once

#include "emulator/engine/types.h"

constexpr int no_rws = 255;
constexpr std::uint8_t no_lcid = 0xFF;

/// The slot of the set with that LCID: 0 for a base set, `no_rws` when it is not loaded.
int rws_for_lcid(const lu* session, std::uint8_t lcid);

/// The LCID of the set in a slot; `no_lcid` when it is empty.
std::uint8_t lcid_of_rws(const lu* session, int rws);

/// Erase/Reset blanks every symbol of the colour sets.
void blank_color_symbols(lu* session);
