// Device-independent bitmaps in memory, and the checking of a bitmap file's bytes.
#pragma once

#include "emulator/engine/types.h"

#include <vector>

struct Dib {
    int width = 0;
    int height = 0;
    int bits_per_pixel = 1;          ///< 1, 4 or 8
    std::vector<Color> colors;       ///< By pixel value.
    std::vector<std::uint8_t> bits;  ///< The bottom row first, each of `dib_row_bytes`.
};

/// A row is padded to whole words of 32 bits.
constexpr std::size_t dib_row_bytes(int width, int bits_per_pixel)
{
    return static_cast<std::size_t>((std::int64_t{width} * bits_per_pixel + 31) / 32 * 4);
}

enum class BitmapFileResult : std::uint8_t { Loaded, NotMonochrome, Damaged };

/// Takes a Windows bitmap file of one bit per pixel apart. `dib` is only changed when the file is sound.
BitmapFileResult parse_bitmap_file(ByteSpan file, Dib& dib);
