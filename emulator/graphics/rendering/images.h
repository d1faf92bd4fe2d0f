// Paints a host's images straight into the bitmap's memory: an image of a screen's size is hundreds of thousands of
// pixels, and the device would want a bitmap made of them for every redraw.
#pragma once

#include "emulator/engine/display/pixel_plane.h"
#include "emulator/engine/display/pixel_rect.h"
#include "emulator/graphics/figures.h"

/// The image's set pixels take the colour. With an opaque background its clear ones are black, and so is the rest of
/// its size where the host sent no rows or short ones; with a clear background, those leave the plane as it was.
void paint_image(const PixelPlane& plane, const ImageFigure& image, std::uint32_t color, bool opaque);
