// The six forms in which a host sends the pixels of a programmed symbol.
#pragma once

#include "emulator/engine/symbols/pixels.h"

/// The two formats of each pair are read alike.
enum class SymbolFormat : std::uint8_t { Sliced = 1, SlicedToo, ByRows, ByRowsToo, ByColumns, ByColumnsToo };

// The only size that a sliced symbol can have, and that of the others unless the host names one.
constexpr int standard_symbol_width = 9;
constexpr int standard_symbol_height = 16;

constexpr bool is_valid_format(SymbolFormat format)
{
    return format >= SymbolFormat::Sliced && format <= SymbolFormat::ByColumnsToo;
}

constexpr bool is_sliced(SymbolFormat format)
{
    return format == SymbolFormat::Sliced || format == SymbolFormat::SlicedToo;
}

constexpr std::size_t symbol_data_size(int width, int height)
{
    return (width * height + 7) / 8;
}

/// `data` holds `symbol_data_size` bytes.
Dib decode_symbol(SymbolFormat format, int width, int height, ByteSpan data);
