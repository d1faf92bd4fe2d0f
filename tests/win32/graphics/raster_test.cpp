/*
 * Checks mixed() against GDI by drawing one line over sixteen known pixels for each mix, under the
 * raster operation that should match it. The old pixels are kept aside, because the line
 * overwrites them.
 */
#include "common/handles.h"
#include "emulator/graphics/rendering/raster.h"
#include "tests/support/display/plane_bitmap.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

/// Draws a line over each mix of bits on a bitmap like the session's, and compares what the device made with what
/// the program would.
TEST(Raster, EachMixIsTheDevicesOwn)
{
    constexpr int size = 16;
    const SelectedPlane bitmap{size, 1};
    ASSERT_TRUE(bitmap.made.bitmap);
    const HDC dc = bitmap.dc.get();
    const PixelPlane& plane = bitmap.plane;

    const Color color = RGB(0xF0, 0x3C, 0x96);
    const struct {
        Mix mix;
        int pen;
    } cases[] = {{Mix::Or, R2_MERGEPEN},
                 {Mix::Overpaint, R2_COPYPEN},
                 {Mix::Underpaint, R2_MASKPENNOT},
                 {Mix::Xor, R2_XORPEN},
                 {Mix::LeaveAlone, R2_NOP}};
    for (const auto& [mix, pen] : cases) {
        std::vector<std::uint32_t> before(size);
        // The step is 0xFFFFFF / 15 = 0x111111, so pixel 5 holds 0x555555 and the sixteen pixels
        // go through every value of a hex digit.
        for (int x = 0; x < size; ++x)
            before[x] = plane.pixels[x] = 0x00FFFFFFU / (size - 1) * static_cast<unsigned>(x);
        SetROP2(dc, pen);
        const UniquePen line{CreatePen(PS_SOLID, 1, color)};
        const SelectedObject selected_pen{dc, line.get()};
        MoveToEx(dc, 0, 0, nullptr);
        // LineTo leaves out its end point, so ending at x = 16 paints pixels 0 to 15.
        LineTo(dc, size, 0);
        GdiFlush();
        for (int x = 0; x < size; ++x)
            EXPECT_EQ(plane.pixels[x], mixed(plane_pixel(color), before[x], mix)) << static_cast<int>(mix) << " " << x;
    }
}

}  // namespace
