/*
 * Cuts lines, paths and images down to a box. A line is handled as fractions of its way:
 * `stretch_within` begins with all of it and has `narrow` shrink that by x, then by y, and
 * `visible_runs` turns what is left back into pixels.
 */
#include "emulator/graphics/geometry/clipping.h"

#include <cmath>

namespace {

/// Narrows a stretch to where one coordinate lies between two bounds. False when nothing is left.
bool narrow(Stretch& stretch, int start, int end, int low, int high)
{
    // Without a change in this coordinate the division below would be by zero; the stretch stays
    // whole or is lost.
    if (start == end)
        return start >= low && start <= high;
    // A line may run backwards: from 10 to 0 within 2 and 8, `at_low` is 0.8 and `at_high` 0.2, so
    // min and max put them in order.
    const double at_low = static_cast<double>(low - start) / (end - start);
    const double at_high = static_cast<double>(high - start) / (end - start);
    stretch.from = std::max(stretch.from, std::min(at_low, at_high));
    stretch.to = std::min(stretch.to, std::max(at_low, at_high));
    return stretch.from <= stretch.to;
}

PixelPoint point_along(PixelPoint start, PixelPoint end, double fraction)
{
    return {start.x + static_cast<int>(std::lround(fraction * (end.x - start.x))),
            start.y + static_cast<int>(std::lround(fraction * (end.y - start.y)))};
}

}  // namespace

std::optional<Stretch> stretch_within(PixelPoint start, PixelPoint end, const PixelRect& box)
{
    Stretch seen;
    if (!narrow(seen, start.x, end.x, box.left, box.right) || !narrow(seen, start.y, end.y, box.top, box.bottom))
        return std::nullopt;
    return seen;
}

std::vector<PixelPath> visible_runs(const PixelPath& path, const PixelRect& box)
{
    std::vector<PixelPath> runs;
    for (std::size_t next = 1; next < path.size(); ++next) {
        const PixelPoint start = path[next - 1];
        const PixelPoint end = path[next];
        const std::optional<Stretch> seen = stretch_within(start, end, box);
        if (!seen)
            continue;
        const PixelPoint entry = point_along(start, end, seen->from);
        // A corner inside the box ends one piece and starts the next on the same pixel, so the run
        // goes on.
        if (runs.empty() || runs.back().back() != entry)
            runs.push_back({entry});
        runs.back().push_back(point_along(start, end, seen->to));
    }
    return runs;
}

PixelRect image_reach(const ImageFigure& image, const PixelRect& box, bool opaque)
{
    const auto [x, y] = image.position;
    const int rows = opaque ? image.height : std::min(image.height, static_cast<int>(image.rows.size()));
    const int top = std::max(y, box.top);
    const int bottom = std::min(y + rows, box.bottom);
    // Only the rows within the box count, so an image far above or below it costs nothing here.
    int columns = opaque ? image.width : 0;
    // A byte holds eight pixels. `row - y` stays within the rows sent, since `top` is at least
    // `y`.
    for (int row = top; !opaque && row < bottom; ++row)
        columns = std::max(columns, std::min(image.width, static_cast<int>(image.rows[row - y].size()) * 8));
    const PixelRect reach = intersection({x, top, x + columns, bottom}, box);
    return reach.empty() ? PixelRect{} : reach;
}
