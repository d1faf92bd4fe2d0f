// Turns wide and dashed lines into the stretches of rows that they cover. The device draws such a line by outlining
// every segment, join and dash and filling the outline, at hundreds of times the cost of a thin line per pixel; found
// this way, a line costs about what it paints.
#pragma once

#include "emulator/engine/display/pixel_rect.h"
#include "emulator/graphics/geometry/points.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <span>

/// The lengths in pixels of a dash and a gap in turn, for the line types from 1 to 6. Empty for the others, which are
/// solid.
std::span<const int> dash_pattern(std::uint8_t line_type);

/// What finding a wide or dashed line's rows takes: the segments, joins and dashes set up, and the rows worked out
/// across each band along a segment and across each round end or join, whether or not they hold pixels.
struct StrokeWork {
    std::uint64_t segments = 0;
    std::uint64_t band_rows = 0;
    std::uint64_t round_rows = 0;
};

/// How a pen draws: its width in pixels, and its dash pattern (empty for a solid line); and where to count what that
/// takes, if anywhere.
struct StrokeStyle {
    int width = 1;
    std::span<const int> dashes{};
    StrokeWork* work = nullptr;
};

/// Takes the pixels of row `y` from `left` up to `right`, which is left out. The stretches of one row may overlap.
using RowPainter = std::function<void(int y, int left, int right)>;

/// The pixels within `box` that a pen of the style covers along the path, as the device's pen would: a solid line has
/// round ends and round joins; each dash of a dashed line has flat ends and round joins, and the pattern starts
/// afresh at the start of the path. A pixel is covered when a point just right of and below its centre is, so that
/// a line of even width has as many rows on each side.
void stroke_rows(const PixelPath& path, const StrokeStyle& style, const PixelRect& box, const RowPainter& paint);

/// Whether the dash pattern lights a pixel, for each pixel of a period of the pattern. That of a line type lasts as
/// long as the program; that of any other pattern, until the next call with another such one on the thread.
const std::vector<bool>& dash_pixels(std::span<const int> dashes);

/// Calls `visit(x, y)` for each pixel within `box` of a line one pixel wide, as the device draws one: each segment
/// from its start up to its end, which is left out, one pixel for each step along the axis on which it is longer, the
/// other coordinate the nearest to the true line and halves taken towards the smaller. With a pattern from
/// `dash_pixels`, only the pixels that it lights, counted along the whole path from its start. Each segment costs the
/// pixels that it has within the box.
template <typename Visit>
void thin_line_pixels(const PixelPath& path, const std::vector<bool>& pattern, const PixelRect& box, Visit visit)
{
    const auto in_box = [&](int x, int y) { return x >= box.left && x < box.right && y >= box.top && y < box.bottom; };
    std::size_t phase = 0;  // Of the pattern, at the start of the segment.
    for (std::size_t end = 1; end < path.size(); ++end) {
        const PixelPoint from = path[end - 1];
        const PixelPoint to = path[end];
        const int dx = to.x - from.x;
        const int dy = to.y - from.y;
        if (dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1) {  // A curve's step: its start alone.
            if (dx == 0 && dy == 0)
                continue;
            if ((pattern.empty() || pattern[phase]) && in_box(from.x, from.y))
                visit(from.x, from.y);
            if (!pattern.empty() && ++phase == pattern.size())
                phase = 0;
            continue;
        }
        const bool x_major = std::abs(dx) >= std::abs(dy);
        const int major_start = x_major ? from.x : from.y;
        const int minor_start = x_major ? from.y : from.x;
        const int major_step = (x_major ? dx : dy) < 0 ? -1 : 1;
        const std::int64_t steps = std::abs(x_major ? dx : dy);
        const std::int64_t rise = x_major ? dy : dx;
        const int major_low = x_major ? box.left : box.top;
        const int major_high = x_major ? box.right : box.bottom;
        const int minor_low = x_major ? box.top : box.left;
        const int minor_high = x_major ? box.bottom : box.right;

        // The steps whose major coordinate lies within the box, and then those whose minor one may.
        double first = 0;
        double last = static_cast<double>(steps) - 1;
        const auto narrow = [&](double start, double slope, double low, double high) {
            if (slope == 0) {
                if (start < low || start > high)
                    last = -1;
                return;
            }
            const double at_low = (low - start) / slope;
            const double at_high = (high - start) / slope;
            first = std::max(first, std::floor(std::min(at_low, at_high)) - 1);
            last = std::min(last, std::ceil(std::max(at_low, at_high)) + 1);
        };
        narrow(major_start, major_step, major_low, major_high - 1);
        narrow(minor_start, static_cast<double>(rise) / static_cast<double>(steps), minor_low - 1, minor_high);
        if (first <= last) {
            const auto step = static_cast<std::int64_t>(first);
            // The minor offset is the floor of (2 rise step + steps - 1) / (2 steps), kept as a quotient and a rest.
            const std::int64_t divisor = 2 * steps;
            const std::int64_t numerator = 2 * rise * step + steps - 1;
            std::int64_t offset = numerator >= 0 ? numerator / divisor : -((-numerator + divisor - 1) / divisor);
            std::int64_t rest = numerator - offset * divisor;
            std::size_t at_phase = pattern.empty() ? 0 : static_cast<std::size_t>((phase + step) % pattern.size());
            for (std::int64_t at = step; at <= static_cast<std::int64_t>(last); ++at) {
                const int major = major_start + major_step * static_cast<int>(at);
                const int minor = minor_start + static_cast<int>(offset);
                if ((pattern.empty() || pattern[at_phase]) && major >= major_low && major < major_high &&
                    minor >= minor_low && minor < minor_high)
                    x_major ? visit(major, minor) : visit(minor, major);
                rest += 2 * rise;
                if (rest >= divisor) {
                    rest -= divisor;
                    ++offset;
                }
                else if (rest < 0) {
                    rest += divisor;
                    --offset;
                }
                if (!pattern.empty() && ++at_phase == pattern.size())
                    at_phase = 0;
            }
        }
        if (!pattern.empty())
            phase = static_cast<std::size_t>((phase + steps) % pattern.size());
    }
}
