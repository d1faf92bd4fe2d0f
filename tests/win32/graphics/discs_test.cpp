#include "common/handles.h"
#include "emulator/graphics/geometry/discs.h"
#include "emulator/graphics/geometry/marker_shapes.h"
#include "emulator/graphics/rendering/marker_painting.h"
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

/// Where a set of pixels has its middle, in the sum of the coordinates of its pixels over their count.
struct Middle {
    double x = 0;
    double y = 0;
};

Middle middle_of(const std::vector<std::uint32_t>& pixels, int side)
{
    Middle sum;
    int count = 0;
    for (std::size_t index = 0; index < pixels.size(); ++index) {
        if (pixels[index] == 0)
            continue;
        sum.x += static_cast<double>(index % side);
        sum.y += static_cast<double>(index / side);
        ++count;
    }
    return count == 0 ? Middle{} : Middle{sum.x / count, sum.y / count};
}

/// A circle marker drawn with a wide pen, by the device as the outline of its box and by us; and where the middle of
/// each lies against the middle of the dot that the same cell shows.
struct WideCircle {
    Agreement agreement;
    Middle device;
    Middle ours;
    Middle dot;
};

WideCircle compare_wide_circle(int cell, int pen_width)
{
    constexpr int corner = 16;
    const int side = cell + 2 * corner;
    SelectedPlane device{side, side};
    SelectedPlane ours{side, side};
    SelectedPlane dot{side, side};
    const MarkerShape shape = marker_shape(MarkerSymbol::Circle, {corner, corner}, cell, cell);
    const PixelRect& box = *shape.circle;
    const LOGBRUSH pen_color{BS_SOLID, RGB(255, 255, 255), 0};
    const UniquePen pen{ExtCreatePen(PS_GEOMETRIC | PS_SOLID, pen_width, &pen_color, 0, nullptr)};
    const SelectedObject selected_brush{device.dc.get(), GetStockObject(NULL_BRUSH)};
    const SelectedObject selected_pen{device.dc.get(), pen.get()};
    Ellipse(device.dc.get(), box.left, box.top, box.right, box.bottom);

    const LinePen wide{.color = 0xFFFFFF, .width = pen_width};
    for (const PixelRect& row : marker_pixels(MarkerSymbol::Circle, cell, cell, wide).rows) {
        for (int x = row.left; x < row.right; ++x)
            ours.plane.at(x + corner, row.top + corner) = 0xFFFFFF;
    }
    for (const PixelSpan& span : disc_spans(box, {0, 0, side, side})) {
        for (int x = span.left; x < span.right; ++x)
            dot.plane.at(x, span.y) = 0xFFFFFF;
    }
    WideCircle found;
    const std::vector<std::uint32_t> by_device = device.pixels();
    const std::vector<std::uint32_t> by_us = ours.pixels();
    for (std::size_t index = 0; index < by_device.size(); ++index) {
        found.agreement.both += by_device[index] != 0 && by_us[index] != 0;
        found.agreement.either += by_device[index] != 0 || by_us[index] != 0;
    }
    found.device = middle_of(by_device, side);
    found.ours = middle_of(by_us, side);
    found.dot = middle_of(dot.pixels(), side);
    return found;
}

/// With a wide pen a circle marker is a ring round the middle of its dot, as the device's is: not shifted off it, and
/// not lost when the circle is a pixel across.
TEST(Discs, ACircleMarkerWithAWidePenIsTheDevicesRingRoundItsDot)
{
    Agreement all;
    double farthest_off = 0;
    double device_off = 0;
    for (int cell = 2; cell <= 80; cell += cell < 24 ? 1 : 7) {
        for (const int pen_width : {2, 3, 4, 5, 8}) {
            const WideCircle circle = compare_wide_circle(cell, pen_width);
            all.both += circle.agreement.both;
            all.either += circle.agreement.either;
            farthest_off = std::max(
                {farthest_off, std::abs(circle.ours.x - circle.dot.x), std::abs(circle.ours.y - circle.dot.y)});
            device_off = std::max(
                {device_off, std::abs(circle.device.x - circle.dot.x), std::abs(circle.device.y - circle.dot.y)});
        }
    }
    std::printf("wide circles: agreement %.4f, off the dot: ours %.2f, the device's %.2f\n", all.share(), farthest_off,
                device_off);
    EXPECT_GT(all.share(), 0.8);
    EXPECT_LT(farthest_off, 0.01);
}

}  // namespace
