// Paints a host's images straight into the bitmap's memory: an image of a screen's size is hundreds of thousands of
// pixels, and the device would want a bitmap made of them for every redraw.
#pragma once

#include "emulator/engine/display/pixel_plane.h"
#include "emulator/engine/display/pixel_rect.h"
#include "emulator/graphics/figures.h"

#include <span>
#include <vector>

/// The image's set pixels take the colour. With an opaque background its clear ones are black, and so is the rest of
/// its size where the host sent no rows or short ones; with a clear background, those leave the plane as it was.
void paint_image(const PixelPlane& plane, const ImageFigure& image, std::uint32_t color, bool opaque);

/// Where an image can change the bitmap, and whether it is opaque.
struct PaintedImage {
    PixelRect reach;
    bool opaque = false;
};

/// For images in the order of drawing: whether each is covered whole by a later opaque one, which replaces every pixel
/// of its reach whatever was there, so that painting it would change nothing that is seen. Each is compared with a few
/// of the largest that follow it, so the time stays in proportion to their number.
std::vector<bool> hidden_images(std::span<const PaintedImage> images);
