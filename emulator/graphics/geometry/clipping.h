// Cuts figures down to what can be seen. A few bytes from the host can describe a figure a hundred screens wide, on
// which the device would spend minutes.
#pragma once

#include "emulator/engine/display/pixel_rect.h"
#include "emulator/graphics/figures.h"

/// A stretch of a line, in fractions of the way from its start to its end.
struct Stretch {
    double from = 0;
    double to = 1;
};

/// The stretch of the line from `start` to `end` that lies within a box, edges included; none when it misses it.
std::optional<Stretch> stretch_within(PixelPoint start, PixelPoint end, const PixelRect& box);

/// The stretches of a path that lie within a box, edges included.
std::vector<PixelPath> visible_runs(const PixelPath& path, const PixelRect& box);

/// Where an image can change the pixels of a box. An opaque one covers its whole size, a clear one at most the rows
/// that the host has sent, as wide as the widest.
PixelRect image_reach(const ImageFigure& image, const PixelRect& box, bool opaque);
