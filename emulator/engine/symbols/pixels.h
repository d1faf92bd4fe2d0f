// Builds and scales the bitmaps of programmed symbols and host images, pixel by pixel. Row 0 is the bottom row.
#pragma once

#include "emulator/engine/display/dib.h"

/// Bits per pixel. A coloured pixel is a `ColorNumber`.
enum class PixelDepth : std::uint8_t { Monochrome = 1, Colored = 4 };

/// It has no colours yet: `CreateBitmapFromData` supplies those in effect when it is drawn.
Dib blank_dib(int width, int height, PixelDepth depth);

std::uint8_t dib_pixel(const Dib& dib, int x, int row);

/// One byte for each pixel, the top row first.
std::vector<std::uint8_t> pixel_bytes(const Dib& dib);

/// Adds the bits of `value` to those that the pixel has.
void merge_pixel(Dib& dib, int x, int row, std::uint8_t value);

/// Stretches the lowest `source_rows` rows of a monochrome bitmap. Each pixel takes the one under its centre.
Dib scaled_dib(const Dib& source, int source_rows, int width, int height);

/// A bit of a stream whose bytes begin with their most significant bit.
constexpr bool stream_bit(ByteSpan bytes, int index)
{
    return (bytes[index / 8] & (0x80 >> (index % 8))) != 0;
}
