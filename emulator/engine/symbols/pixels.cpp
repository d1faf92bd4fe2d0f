#include "emulator/engine/symbols/pixels.h"

namespace {

struct PixelPlace {
    std::size_t byte;
    int shift;
};

/// The leftmost pixel of a byte is in its high bits.
PixelPlace place_of(const Dib& dib, int x, int row)
{
    const int depth = dib.bits_per_pixel;
    return {row * dib_row_bytes(dib.width, depth) + x * depth / 8, 8 - depth - x * depth % 8};
}

int under_centre(int position, int size, int source_size)
{
    return (2 * position + 1) * source_size / (2 * size);
}

}  // namespace

Dib blank_dib(int width, int height, PixelDepth depth)
{
    return {
        width, height, byte_of(depth), {}, std::vector<std::uint8_t>(dib_row_bytes(width, byte_of(depth)) * height)};
}

std::uint8_t dib_pixel(const Dib& dib, int x, int row)
{
    const PixelPlace place = place_of(dib, x, row);
    return (dib.bits[place.byte] >> place.shift) & ((1 << dib.bits_per_pixel) - 1);
}

std::vector<std::uint8_t> pixel_bytes(const Dib& dib)
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(dib.width) * dib.height);
    for (int row = dib.height; row-- > 0;) {
        for (int x = 0; x < dib.width; ++x)
            bytes.push_back(dib_pixel(dib, x, row));
    }
    return bytes;
}

void merge_pixel(Dib& dib, int x, int row, std::uint8_t value)
{
    const PixelPlace place = place_of(dib, x, row);
    dib.bits[place.byte] |= value << place.shift;
}

Dib scaled_dib(const Dib& source, int source_rows, int width, int height)
{
    Dib scaled = blank_dib(width, height, PixelDepth::Monochrome);
    for (int row = 0; row < height; ++row) {
        const int source_row = under_centre(row, height, source_rows);
        for (int x = 0; x < width; ++x)
            merge_pixel(scaled, x, row, dib_pixel(source, under_centre(x, width, source.width), source_row));
    }
    return scaled;
}
