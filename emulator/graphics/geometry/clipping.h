// Cuts figures down to what can be seen. A few bytes from the host can describe a figure a hundred screens wide, on
// which the device would spend minutes.
#pragma once

#include "emulator/engine/display/pixel_rect.h"
#include "emulator/engine/symbols/pixels.h"
#include "emulator/graphics/figures.h"

/// The stretches of a path that lie within a box, edges included.
std::vector<PixelPath> visible_runs(const PixelPath& path, const PixelRect& box);

struct PlacedDib {
    PixelPoint position;
    Dib pixels;
};

/// The pixels of an image that lie within a box, without its right and bottom edges. Those of rows that the host has
/// not sent are left out.
std::optional<PlacedDib> visible_image(const ImageFigure& image, const PixelRect& box);
