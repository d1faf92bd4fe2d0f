// A set of programmed symbols, and the header with which the host loads one.
#pragma once

#include "emulator/engine/types.h"

/// Slots 0 and 1 stand for the base sets and stay empty.
constexpr int symbol_slot_count = 12;

struct SymbolSetHeader {
    std::uint8_t lcid = 0;
    std::uint8_t rws = 0;
};

struct ps : SymbolSetHeader {};
