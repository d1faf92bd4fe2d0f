/*
 * Paints the same paths twice, once through GDI with an equivalent pen and once through
 * paint_runs, each on a bitmap of its own, and counts where the two agree. The pixels are read
 * straight from the bitmaps' memory, so GDI has to be flushed before that memory is touched. The
 * test asks for full agreement from lines one pixel wide and for a minimum share from wider ones.
 */
#include "common/handles.h"
#include "emulator/graphics/geometry/curves.h"
#include "emulator/graphics/geometry/strokes.h"
#include "emulator/graphics/rendering/line_painting.h"

#include "tests/support/display/plane_bitmap.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <random>

namespace {

constexpr int width = 320;
constexpr int height = 240;

/// A bitmap like the session's, and its memory.
struct Bitmap : SelectedPlane {
    Bitmap() : SelectedPlane{width, height} {}

    void clear() const
    {
        // GDI may hold drawing calls back in a batch, and one carried out after the fill would
        // leave its pixels on the cleared bitmap.
        GdiFlush();
        std::fill(plane.pixels, plane.pixels + width * height, 0);
    }
};

/// The pen with which the device would draw the line.
UniquePen device_pen(const LinePen& pen)
{
    const LOGBRUSH brush{BS_SOLID, RGB(255, 255, 255), 0};
    if (pen.is_thin_solid())
        return UniquePen{ExtCreatePen(PS_COSMETIC | PS_SOLID, 1, &brush, 0, nullptr)};
    if (pen.dashes.empty())
        return UniquePen{ExtCreatePen(PS_GEOMETRIC | PS_SOLID, pen.width, &brush, 0, nullptr)};
    std::vector<DWORD> lengths(pen.dashes.begin(), pen.dashes.end());
    // The lengths alternate between dash and gap. In a geometric pen they count logical units,
    // where a cosmetic pen would take them in style units. Flat caps keep each dash at its length,
    // since the default round caps would reach into the gaps.
    return UniquePen{ExtCreatePen(PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_FLAT, pen.width, &brush,
                                  static_cast<DWORD>(lengths.size()), lengths.data())};
}

/// A cosmetic pen leaves out the last pixel of a line, which a one-pixel-long stretch covers.
void draw_with_device(const Bitmap& bitmap, const PixelPath& path, const LinePen& pen)
{
    std::vector<POINT> points;
    for (const PixelPoint point : path)
        points.push_back({point.x, point.y});
    // The extra point one pixel to the right makes the old end an inner point, so it is painted
    // and the new one is left out. A closed path needs none, as its end is the pixel it began
    // with.
    if (pen.is_thin_solid() && ends_aslant(path) && path.back() != path.front())
        points.push_back({path.back().x + 1, path.back().y});
    const UniquePen device{device_pen(pen)};
    // Declared after the pen and so destroyed before it. GDI does not delete a pen that is still
    // selected.
    const SelectedObject selected{bitmap.dc.get(), device.get()};
    SetROP2(bitmap.dc.get(), pen.mix == Mix::Xor ? R2_XORPEN : R2_COPYPEN);
    Polyline(bitmap.dc.get(), points.data(), static_cast<int>(points.size()));
    GdiFlush();
}

/// Random polylines, some leaving the bitmap, and curves in steps of a pixel.
std::vector<PixelPath> paths()
{
    // The fixed seed repeats the same paths on every run of a build, so the shares can be compared
    // between runs.
    std::mt19937 chance(7);
    const auto within = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(chance); };
    const auto point = [&] { return PixelPoint{within(-40, width + 40), within(-40, height + 40)}; };
    std::vector<PixelPath> found;
    for (int round = 0; round < 8; ++round) {
        PixelPath path;
        for (int count = within(2, 6); count > 0; --count)
            path.push_back(point());
        found.push_back(path);
        // One curve can come back as several runs, and each is compared as a path of its own.
        for (PixelPath& run : bezier_points(point(), point(), point(), {0, 0, width, height}))
            found.push_back(std::move(run));
    }
    return found;
}

/// The pixels that both paint, and those that either does.
struct Agreement {
    std::int64_t both = 0;
    std::int64_t either = 0;

    // With nothing painted on either side this is 0/0, a NaN, which fails both the equality and
    // the greater-than check.
    double share() const { return static_cast<double>(both) / static_cast<double>(either); }
};

Agreement agreement(const std::vector<PixelPath>& paths, const LinePen& pen)
{
    Bitmap device;
    Bitmap ours;
    Agreement found;
    for (const PixelPath& path : paths) {
        // Clearing for each path keeps paths from crossing one another, which under XOR would turn
        // pixels black again.
        device.clear();
        ours.clear();
        draw_with_device(device, path, pen);
        paint_runs(ours.plane, std::span{&path, 1}, pen, path.front());
        for (int index = 0; index < width * height; ++index) {
            const bool by_device = device.plane.pixels[index] != 0;
            const bool by_us = ours.plane.pixels[index] != 0;
            found.both += by_device && by_us;
            found.either += by_device || by_us;
        }
    }
    return found;
}

/// A thin line is the device's pixel for pixel. A wide one differs along its edges, most where its dashes are short.
TEST(LinePainting, ThinLinesHaveTheDevicesPixelsAndWideOnesMostOfThem)
{
    const std::vector<PixelPath> lines = paths();
    for (const Mix mix : {Mix::Overpaint, Mix::Xor}) {
        Agreement all;
        for (std::uint8_t type = 1; type <= 7; ++type) {
            // The share is exactly 1.0 only when both counts are equal, so a single differing
            // pixel in any path fails.
            EXPECT_EQ(agreement(lines, {0xFFFFFF, mix, 1, dash_pattern(type)}).share(), 1.0) << "line type " << +type;
            Agreement wide;
            for (int line_width = 2; line_width <= 16; ++line_width) {
                const Agreement one = agreement(lines, {0xFFFFFF, mix, line_width, dash_pattern(type)});
                // Adding counts instead of averaging shares gives widths that paint more pixels
                // more weight: 90 of 100 and 10 of 20 make 100 of 120, or 0.83.
                wide.both += one.both;
                wide.either += one.either;
            }
            std::printf("line type %d, widths 2-16: %.3f\n", type, wide.share());
            EXPECT_GT(wide.share(), type == 7 ? 0.9 : 0.8) << "line type " << +type;
            all.both += wide.both;
            all.either += wide.either;
        }
        std::printf("every line type, widths 2-16: %.3f of %lld pixels\n", all.share(),
                    static_cast<long long>(all.either));
    }
}

}  // namespace
