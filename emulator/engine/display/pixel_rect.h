// Sizes and rectangles in pixels. The right and the bottom edge of a rectangle lie just outside.
#pragma once

#include <algorithm>

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr bool empty() const { return width() <= 0 || height() <= 0; }

    bool operator==(const PixelRect&) const = default;
};

/// The smallest rectangle around both.
constexpr PixelRect bounding_rect(const PixelRect& a, const PixelRect& b)
{
    if (a.empty() || b.empty())
        return a.empty() ? b : a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

/// What lies in both; empty when nothing does.
constexpr PixelRect intersection(const PixelRect& a, const PixelRect& b)
{
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

constexpr bool overlap(const PixelRect& a, const PixelRect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

constexpr PixelRect shifted(const PixelRect& rect, int right, int down)
{
    return {rect.left + right, rect.top + down, rect.right + right, rect.bottom + down};
}

/// A line, one pixel thick, across the rectangle's width.
constexpr PixelRect line_across(const PixelRect& rect, int y)
{
    return {rect.left, y, rect.right, y + 1};
}
