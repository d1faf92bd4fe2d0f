// The session bitmap's memory, for code that paints pixels itself rather than through a call to the system for each
// stretch. It is a device-independent bitmap of 32 bits a pixel, top row first, so a pixel is at y * width + x.
#pragma once

#include "emulator/engine/types.h"

#include <cstdint>

struct PaintMeter;

/// A plane with a meter holds no pixels: the painters count on it what they would paint.
struct PixelPlane {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    PaintMeter* meter = nullptr;

    constexpr bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    constexpr std::uint32_t& at(int x, int y) const { return pixels[static_cast<std::ptrdiff_t>(y) * width + x]; }
};

/// A colour as the bitmap holds it: the colour map keeps red in the low byte, the bitmap blue.
constexpr std::uint32_t plane_pixel(Color color)
{
    return (color & 0xFFU) << 16 | (color & 0xFF00U) | (color >> 16 & 0xFFU);
}
