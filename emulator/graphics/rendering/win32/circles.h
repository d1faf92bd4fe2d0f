// Paints circles as the device's ellipse call paints them, from the stretches of each row that the device gives once
// for each size. The device takes far longer over a large circle than its pixels take to paint.
#pragma once

#include "emulator/engine/display/pixel_plane.h"
#include "emulator/engine/display/pixel_rect.h"
#include "emulator/graphics/codes.h"

#include <optional>
#include <span>

/// What of a circle the device paints: its inside with the brush, its rim with a thin solid pen.
struct CircleParts {
    bool inside = true;
    bool rim = true;
};

/// The circle in `box`, in the colour and the mix, within the parts of `clip` when there are any. False for a circle
/// too large to learn, which the caller leaves to the device.
bool paint_device_circle(const PixelPlane& plane, const PixelRect& box, CircleParts parts, std::uint32_t color, Mix mix,
                         std::optional<std::span<const PixelRect>> clip);
