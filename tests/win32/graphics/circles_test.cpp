/*
 * Paints circles on bitmaps with GDI's Ellipse and with paint_device_circle, and compares them
 * pixel by pixel. Each bitmap starts with the same pattern, so a pixel that is wrongly touched, or
 * mixed with the wrong colour beneath it, shows up as a difference. A second comparison needs no
 * GDI drawing: a clipped circle is checked against the whole one and against a bitmap left alone.
 */
#include "common/handles.h"
#include "emulator/graphics/geometry/points.h"
#include "emulator/graphics/rendering/win32/circles.h"
#include "tests/support/display/plane_bitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

/// A bitmap like the session's, over a pattern of colours, that the device draws into.
struct Bitmap : SelectedPlane {
    static constexpr int width = 90;
    static constexpr int height = 70;

    Bitmap() : SelectedPlane{width, height}
    {
        // The mask keeps the top byte clear where the sum passes 24 bits, as at x = 89, y = 0.
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                plane.at(x, y) = static_cast<std::uint32_t>(x * 0x030507 + y * 0x110D0B) & 0xFFFFFF;
        }
    }
};

/// Each size of circle that a marker can have, partly off the bitmap or not, with each part and mix, comes out as the
/// device paints it.
TEST(Circles, ArePaintedAsTheDevicePaintsThem)
{
    const Color color = RGB(0xC0, 0x30, 0x60);
    const struct {
        Mix mix;
        int raster;
    } mixes[] = {{Mix::Overpaint, R2_COPYPEN}, {Mix::Xor, R2_XORPEN}, {Mix::Underpaint, R2_MASKPENNOT}};
    const CircleParts all_parts[] = {{true, true}, {false, true}, {true, false}};
    // Sizes run 1 to 12 one by one, then 21, 30 and so on up to 66.
    for (int size = 1; size <= 66; size += size < 12 ? 1 : 9) {
        // The second corner puts about half the circle off the left edge. The third cuts off its
        // top, so sizes 1 to 3 miss the bitmap entirely, and from size 21 the box passes the right
        // edge too.
        for (const PixelPoint corner : {PixelPoint{10, 5}, PixelPoint{-size / 2, 40}, PixelPoint{70, -3}}) {
            for (const auto& [mix, raster] : mixes) {
                for (const CircleParts parts : all_parts) {
                    Bitmap device;
                    const UniqueBrush brush{CreateSolidBrush(color)};
                    const LOGBRUSH pen_color{BS_SOLID, color, 0};
                    const UniquePen pen{ExtCreatePen(PS_COSMETIC | PS_SOLID, 1, &pen_color, 0, nullptr)};
                    // Declared after the brush and the pen, the selections are destroyed before
                    // them. A null stock object leaves its part of the circle unpainted.
                    const SelectedObject selected_brush{device.dc.get(),
                                                        parts.inside ? brush.get() : GetStockObject(NULL_BRUSH)};
                    const SelectedObject selected_pen{device.dc.get(),
                                                      parts.rim ? pen.get() : GetStockObject(NULL_PEN)};
                    SetROP2(device.dc.get(), raster);
                    Ellipse(device.dc.get(), corner.x, corner.y, corner.x + size, corner.y + size);
                    // GDI may batch drawing calls, so the batch must be finished before the
                    // bitmap's memory is read.
                    GdiFlush();

                    Bitmap painted;
                    const PixelRect box{corner.x, corner.y, corner.x + size, corner.y + size};
                    ASSERT_TRUE(paint_device_circle(painted.plane, box, parts, plane_pixel(color), mix, std::nullopt));
                    EXPECT_EQ(painted.pixels(), device.pixels())
                        << "size " << size << " at " << corner.x << "," << corner.y << " mix " << static_cast<int>(mix)
                        << " inside " << parts.inside << " rim " << parts.rim;
                }
            }
        }
    }
}

TEST(Circles, StayWithinTheirClip)
{
    Bitmap whole;
    Bitmap clipped;
    const PixelRect box{5, 5, 65, 65};
    // The two parts leave a gap: the pixel at 35,25 lies in the box but in neither part, so it
    // must keep its pattern.
    const PixelRect parts[] = {{0, 0, 30, 30}, {40, 20, 90, 70}};
    ASSERT_TRUE(paint_device_circle(whole.plane, box, {}, 0xFFFFFF, Mix::Overpaint, std::nullopt));
    ASSERT_TRUE(paint_device_circle(clipped.plane, box, {}, 0xFFFFFF, Mix::Overpaint, std::span{parts}));
    const Bitmap untouched;
    for (int y = 0; y < Bitmap::height; ++y) {
        for (int x = 0; x < Bitmap::width; ++x) {
            const bool inside = std::ranges::any_of(parts, [&](const PixelRect& part) {
                return x >= part.left && x < part.right && y >= part.top && y < part.bottom;
            });
            EXPECT_EQ(clipped.plane.at(x, y), inside ? whole.plane.at(x, y) : untouched.plane.at(x, y))
                << x << "," << y;
        }
    }
}

}  // namespace
