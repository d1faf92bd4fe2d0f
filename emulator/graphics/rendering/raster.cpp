#include "emulator/graphics/rendering/raster.h"

#include <algorithm>

void mix_pixel(const PixelPlane& plane, int x, int y, std::uint32_t color, Mix mix)
{
    if (plane.contains(x, y))
        plane.at(x, y) = mixed(color, plane.at(x, y), mix);
}

void mix_span(const PixelPlane& plane, int y, int left, int right, std::uint32_t color, Mix mix)
{
    if (y < 0 || y >= plane.height)
        return;
    left = std::max(left, 0);
    right = std::min(right, plane.width);
    if (left >= right || mix == Mix::LeaveAlone)
        return;
    std::uint32_t* const row = &plane.at(0, y);
    const std::uint32_t on_black = mixed(color, 0, mix);
    if (on_black == mixed(color, ~0U, mix))  // What the row holds does not matter.
        return std::fill(row + left, row + right, on_black);
    for (std::uint32_t* pixel = row + left; pixel != row + right; ++pixel)
        *pixel = mixed(color, *pixel, mix);
}

void SpanSet::add(int y, int left, int right)
{
    left = std::max(left, box_.left);
    right = std::min(right, box_.right);
    if (y >= box_.top && y < box_.bottom && left < right)
        spans_.push_back({y, left, right});
}

std::vector<PixelRect> SpanSet::take_union()
{
    std::ranges::sort(spans_, [](const Span& a, const Span& b) { return a.y != b.y ? a.y < b.y : a.left < b.left; });
    std::vector<PixelRect> merged;
    for (const Span& span : spans_) {
        if (!merged.empty() && merged.back().top == span.y && span.left <= merged.back().right)
            merged.back().right = std::max(merged.back().right, span.right);
        else
            merged.push_back({span.left, span.y, span.right, span.y + 1});
    }
    spans_.clear();
    return merged;
}

void SpanSet::paint(const PixelPlane& plane, std::uint32_t color, Mix mix)
{
    for (const PixelRect& run : take_union())
        mix_span(plane, run.top, run.left, run.right, color, mix);
}
