// A session's symbol sets, by slot (RWS) and by the host's name for them (LCID).
#pragma once

#include "emulator/engine/symbols/ps.h"

constexpr int no_rws = 255;
constexpr std::uint8_t no_lcid = 0xFF;

// These name the base sets, as 0 does.
constexpr std::uint8_t first_base_lcid = 0xF0;
constexpr std::uint8_t last_base_lcid = 0xF7;

/// The slot of the set with that LCID: 0 for a base set, `no_rws` when it is not loaded.
int rws_for_lcid(const lu* session, std::uint8_t lcid);

/// The LCID of the set in a slot; `no_lcid` when it is empty.
std::uint8_t lcid_of_rws(const lu* session, int rws);

/// None for a base set, an empty slot or `no_rws`.
const ps* symbol_set_in(const lu* session, int rws);

/// Entry `n` of a set; none when it is empty or the set has no such entry.
const ProgrammedSymbol* find_symbol(const ps& set, int n);

/// Prepares the slot that the header in `dscb.lps` names for its symbols.
void load_rws(lu* session);

/// Stores every whole symbol of the work area in that slot.
void convert_lps_symbols(lu* session);

/// Empties a slot.
void free_ps(lu* session, int rws);

/// Erase/Reset blanks every symbol of the colour sets.
void blank_color_symbols(lu* session);
