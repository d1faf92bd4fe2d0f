// A set of programmed symbols, and the header with which the host loads one.
#pragma once

#include "emulator/engine/symbols/slots.h"
#include "emulator/engine/types.h"

struct SymbolSetHeader {
    std::uint8_t lcid = 0;
    std::uint8_t rws = 0;
};

struct ps : SymbolSetHeader {};
