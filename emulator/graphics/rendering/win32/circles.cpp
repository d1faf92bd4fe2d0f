#include "emulator/graphics/rendering/win32/circles.h"

#include "common/handles.h"
#include "emulator/engine/display/win32/bitmaps.h"
#include "emulator/graphics/rendering/raster.h"

#include <map>
#include <tuple>
#include <vector>

namespace {

/// Pixels of one row that the device paints once, or twice where the rim lies over the inside.
struct Run {
    int y;
    int left;
    int right;
    int times;
};

/// The device paints a little beyond the box with its pen.
constexpr int margin = 2;
/// Larger circles are left to the device, so that learning one takes little memory.
constexpr int largest_learnt = 2048;
/// So many sizes are kept; a picture seldom has more.
constexpr std::size_t most_kept = 32;

constexpr COLORREF inside_mark = RGB(0, 0, 1);
constexpr COLORREF rim_mark = RGB(0, 0, 2);

/// Has the device paint the circle on black, the inside and the rim in colours of their own that add up, and reads
/// back the runs of each row.
std::vector<Run> learn(int width, int height, CircleParts parts)
{
    const int plane_width = width + 2 * margin;
    const int plane_height = height + 2 * margin;
    const UniqueMemoryDC dc{CreateCompatibleDC(nullptr)};
    const auto [bitmap, plane] = create_plane_bitmap(dc.get(), plane_width, plane_height);
    if (!bitmap)
        return {};
    std::fill(plane.pixels, plane.pixels + static_cast<std::ptrdiff_t>(plane_width) * plane_height, 0U);

    const SelectedObject selected_bitmap{dc.get(), bitmap.get()};
    const UniqueBrush brush{CreateSolidBrush(inside_mark)};
    const LOGBRUSH pen_colour{BS_SOLID, rim_mark, 0};
    const UniquePen pen{ExtCreatePen(PS_COSMETIC | PS_SOLID, 1, &pen_colour, 0, nullptr)};
    const SelectedObject selected_brush{dc.get(), parts.inside ? brush.get() : GetStockObject(NULL_BRUSH)};
    const SelectedObject selected_pen{dc.get(), parts.rim ? pen.get() : GetStockObject(NULL_PEN)};
    SetROP2(dc.get(), R2_MERGEPEN);
    Ellipse(dc.get(), margin, margin, margin + width, margin + height);
    GdiFlush();

    std::vector<Run> runs;
    for (int y = 0; y < plane_height; ++y) {
        for (int x = 0; x < plane_width;) {
            const std::uint32_t marks = plane.at(x, y);
            const int times = static_cast<int>((marks & 1) + (marks >> 1 & 1));
            const int left = x;
            while (x < plane_width && plane.at(x, y) == marks)
                ++x;
            if (times > 0)
                runs.push_back({y - margin, left - margin, x - margin, times});
        }
    }
    return runs;
}

const std::vector<Run>* runs_of(int width, int height, CircleParts parts)
{
    static std::map<std::tuple<int, int, bool, bool>, std::vector<Run>> learnt;
    if (width <= 0 || height <= 0 || width > largest_learnt || height > largest_learnt)
        return nullptr;
    const auto key = std::tuple{width, height, parts.inside, parts.rim};
    if (const auto found = learnt.find(key); found != learnt.end())
        return &found->second;
    if (learnt.size() >= most_kept)
        learnt.clear();
    return &learnt.emplace(key, learn(width, height, parts)).first->second;
}

void paint_run(const PixelPlane& plane, int y, int left, int right, const Run& run, std::uint32_t color, Mix mix)
{
    for (int time = 0; time < run.times; ++time)
        mix_span(plane, y, left, right, color, mix);
}

}  // namespace

bool paint_device_circle(const PixelPlane& plane, const PixelRect& box, CircleParts parts, std::uint32_t color, Mix mix,
                         std::optional<std::span<const PixelRect>> clip)
{
    const std::vector<Run>* runs = runs_of(box.width(), box.height(), parts);
    if (!runs)
        return false;
    for (const Run& run : *runs) {
        const int y = box.top + run.y;
        const int left = box.left + run.left;
        const int right = box.left + run.right;
        if (!clip) {
            paint_run(plane, y, left, right, run, color, mix);
            continue;
        }
        for (const PixelRect& part : *clip) {
            if (y >= part.top && y < part.bottom)
                paint_run(plane, y, std::max(left, part.left), std::min(right, part.right), run, color, mix);
        }
    }
    return true;
}
