// Loads, makes and draws the bitmaps of status symbols, programmed symbols and host images.
#pragma once

#include "common/handles.h"
#include "emulator/engine/display/dib.h"
#include "emulator/engine/display/pixel_plane.h"

#include <optional>

/// A mask's white pixels, the 1-bits of a monochrome bitmap, are painted in the colour given.
enum class BlitMode : std::uint8_t {
    StretchedMask,  ///< Stretched to the width and height; the black pixels leave the target as it is.
    Copy,           ///< The width and height given, in the bitmap's own colours.
    Mask,           ///< At its own size; the black pixels leave the target as it is.
    OpaqueMask,     ///< At its own size; the black pixels come out black.
};

void blit_bitmap(HDC dc, HBITMAP bitmap, int x, int y, int width, int height, BlitMode mode, Color color);

/// The same for a bitmap that stays selected into a `source` of its own. Selecting takes far longer than drawing.
void blit_selected_bitmap(HDC dc, HDC source, int x, int y, int width, int height, BlitMode mode, Color color);

/// None when the file can't be read or is damaged. One that is not monochrome is also reported to the user.
std::optional<Dib> load_dib_file(const char* path);

/// A bitmap for the device. None on failure, or when `dib` lacks some of its bits.
UniqueBitmap create_dib(HDC dc, const Dib& dib);

/// How a bitmap of 32 bits a pixel, top row first, is described: the session's, and any that is painted as it is.
BITMAPINFO plane_description(int width, int height);

/// Such a bitmap, and its memory. No bitmap on failure.
struct PlaneBitmap {
    UniqueBitmap bitmap;
    PixelPlane plane;
};

PlaneBitmap create_plane_bitmap(HDC dc, int width, int height);
