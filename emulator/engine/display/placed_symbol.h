// A programmed symbol at its place in a row of them, as a string or a row of cells lays them out to be drawn.
#pragma once

#include "emulator/engine/symbols/ps.h"

struct PlacedSymbol {
    const ProgrammedSymbol* symbol = nullptr;
    int x = 0;  ///< Of its left edge.
};
