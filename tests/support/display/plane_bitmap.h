// A bitmap as the session's is, selected into a device context of its own, for comparing what the device draws with
// what the program paints.
#pragma once

#include "common/handles.h"
#include "emulator/engine/display/win32/bitmaps.h"

#include <vector>

struct SelectedPlane {
    UniqueMemoryDC dc{CreateCompatibleDC(nullptr)};
    PlaneBitmap made;
    PixelPlane plane;

    SelectedPlane(int width, int height) : made{create_plane_bitmap(dc.get(), width, height)}, plane{made.plane}
    {
        SelectObject(dc.get(), made.bitmap.get());
    }

    std::vector<std::uint32_t> pixels() const
    {
        GdiFlush();
        return {plane.pixels, plane.pixels + static_cast<std::ptrdiff_t>(plane.width) * plane.height};
    }
};
