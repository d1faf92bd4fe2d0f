#include "emulator/engine/symbols/symbol_formats.h"

namespace {

/// Where in a symbol's data a pixel lies; `y` counts from the top.
int bit_index(SymbolFormat format, int width, int height, int x, int y)
{
    // The first column comes as a slice of its own, so that the rest of each row fills a byte.
    if (is_sliced(format))
        return x == 0 ? y : height + y * (width - 1) + x - 1;
    if (format == SymbolFormat::ByRows || format == SymbolFormat::ByRowsToo)
        return y * width + x;
    return x * height + y;
}

}  // namespace

Dib decode_symbol(SymbolFormat format, int width, int height, ByteSpan data)
{
    Dib symbol = blank_dib(width, height, PixelDepth::Monochrome);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            merge_pixel(symbol, x, height - 1 - y, stream_bit(data, bit_index(format, width, height, x, y)));
    }
    return symbol;
}
