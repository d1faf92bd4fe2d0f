// Lays out the strings of a picture, which the device draws: strings of programmed symbols side by side from their
// position, and strings of the font in its cells. A counting plane counts the strip that the device would draw.
#pragma once

#include "emulator/engine/display/pixel_plane.h"
#include "emulator/engine/display/placed_symbol.h"
#include "emulator/engine/types.h"
#include "emulator/graphics/figures.h"

#include <vector>

/// A string of symbols: those that its set holds, each at its place, and the code points that it lacks, which take no
/// room.
struct SymbolRow {
    int rws = 0;
    const ps* set = nullptr;
    std::vector<PlacedSymbol> symbols;
    std::vector<std::uint8_t> missing;
};

SymbolRow lay_out_symbols(const lu* session, const StringFigure& text);

/// Counts the strip of the string's symbols, or of the font's cells, within the plane, and a report for each symbol
/// that its set lacks.
void count_string(const PixelPlane& plane, const lu* session, const StringFigure& text);
