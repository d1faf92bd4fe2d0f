// A set of programmed symbols, and the header with which the host loads one.
#pragma once

#include "emulator/engine/symbols/slots.h"
#include "emulator/engine/symbols/symbol_formats.h"

#include <optional>

/// One for each code point from 0x40 to 0xFE.
constexpr int symbols_per_set = 191;

struct SymbolSetFlags {
    bool extended = false;    ///< The header has an extension.
    bool clear = false;       ///< The set is emptied before the load.
    bool skip = false;        ///< Only the lower rows of a sliced symbol fill the cell.
    bool multi_lcid = false;  ///< The LCID may name other such sets as well.
};

struct SymbolSetHeader {
    SymbolSetFlags flags;
    SymbolFormat type = SymbolFormat::Sliced;
    std::uint8_t lcid = 0;
    std::uint8_t start = 0;  ///< The code point of the first symbol in the data.
    std::uint8_t rws = 0;
    std::uint8_t length = 0;  ///< Bytes to come of the extension.
    std::uint8_t clr = 0;

    // The size of the symbols in the data.
    std::uint8_t dsw = standard_symbol_width;
    std::uint8_t dsh = standard_symbol_height;
};

/// A symbol at the size at which it is drawn.
struct ProgrammedSymbol {
    Dib pixels;
    /// The same pixels in the form in which they are drawn: a byte for each, the top row first. Cells of symbols are
    /// put side by side and drawn with one call, and choosing a bitmap for each would take far longer than drawing it.
    std::vector<std::uint8_t> drawn;
};

struct ps : SymbolSetHeader {
    /// Entry n belongs to code point 0x40 + n.
    std::array<std::optional<ProgrammedSymbol>, symbols_per_set> chars{};
};
