#include "common/handles.h"
#include "emulator/graphics/geometry/discs.h"
#include "tests/support/display/plane_bitmap.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

/// What of a circle the device paints: its inside with a brush, its rim with a thin solid pen.
struct Parts {
    bool inside;
    bool rim;
};

/// The pixels that both paint, and those that either does.
struct Agreement {
    std::int64_t both = 0;
    std::int64_t either = 0;

    double share() const { return either == 0 ? 1.0 : static_cast<double>(both) / static_cast<double>(either); }
};

Agreement compare_with_device(int size, Parts parts)
{
    const int side = size + 8;
    SelectedPlane device{side, side};
    SelectedPlane ours{side, side};
    const HDC dc = device.dc.get();
    const UniqueBrush brush{CreateSolidBrush(RGB(255, 255, 255))};
    const LOGBRUSH pen_color{BS_SOLID, RGB(255, 255, 255), 0};
    const UniquePen pen{ExtCreatePen(PS_COSMETIC | PS_SOLID, 1, &pen_color, 0, nullptr)};
    const SelectedObject selected_brush{dc, parts.inside ? brush.get() : GetStockObject(NULL_BRUSH)};
    const SelectedObject selected_pen{dc, parts.rim ? pen.get() : GetStockObject(NULL_PEN)};
    Ellipse(dc, 4, 4, 4 + size, 4 + size);
    GdiFlush();

    const PixelRect box{4, 4, 4 + size, 4 + size};
    const PixelRect all{0, 0, side, side};
    for (const PixelSpan& span : parts.inside ? disc_spans(box, all) : rim_spans(box, all)) {
        for (int x = span.left; x < span.right; ++x)
            ours.plane.at(x, span.y) = 0xFFFFFF;
    }
    Agreement agreement;
    const std::vector<std::uint32_t> by_device = device.pixels();
    const std::vector<std::uint32_t> by_us = ours.pixels();
    for (std::size_t index = 0; index < by_device.size(); ++index) {
        agreement.both += by_device[index] != 0 && by_us[index] != 0;
        agreement.either += by_device[index] != 0 || by_us[index] != 0;
    }
    return agreement;
}

/// A dot and a circle differ from the device's ellipse only here and there along their edges.
TEST(Discs, AreNearlyTheDevicesEllipses)
{
    const struct {
        Parts parts;
        const char* name;
        double least_small;
        double least_large;
    } kinds[] = {{{true, true}, "dot", 0.99, 0.999}, {{false, true}, "circle", 0.94, 0.87}};
    for (const auto& [parts, name, least_small, least_large] : kinds) {
        Agreement small;
        Agreement all;
        for (int size = 1; size <= 1024; size += size < 64 ? 1 : 37) {
            const Agreement one = compare_with_device(size, parts);
            (size <= 16 ? small : all).both += one.both;
            (size <= 16 ? small : all).either += one.either;
        }
        std::printf("%s: sizes 1-16 %.4f, larger %.4f\n", name, small.share(), all.share());
        EXPECT_GT(small.share(), least_small) << name;
        EXPECT_GT(all.share(), least_large) << name;
    }
}

}  // namespace
