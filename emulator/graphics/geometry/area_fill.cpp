#include "emulator/graphics/geometry/area_fill.h"

#include <cmath>
#include <cstdint>

namespace {

/// For each pixel of a row, and the one after the last: whether inside and outside change there.
using Crossings = std::vector<std::uint8_t>;

PixelRect bounds_within(const PixelPath& corners, const PixelRect& box)
{
    const auto [left, right] = std::ranges::minmax(corners, {}, &PixelPoint::x);
    const auto [top, bottom] = std::ranges::minmax(corners, {}, &PixelPoint::y);
    return {std::max(left.x, box.left), std::max(top.y, box.top), std::min(right.x, box.right),
            std::min(bottom.y, box.bottom)};
}

void mark_edge(std::vector<Crossings>& rows, const PixelRect& bounds, PixelPoint upper, PixelPoint lower)
{
    if (upper.y > lower.y)
        std::swap(upper, lower);
    for (int y = std::max(upper.y, bounds.top); y < std::min(lower.y, bounds.bottom); ++y) {
        const double offset = static_cast<double>(lower.x - upper.x) * (y - upper.y) / (lower.y - upper.y);
        const int x = std::clamp(upper.x + static_cast<int>(std::ceil(offset)), bounds.left, bounds.right);
        rows[y - bounds.top][x - bounds.left] ^= 1;
    }
}

/// A closed outline crosses every row an even number of times.
void add_pieces(std::vector<PixelRect>& pieces, const Crossings& row, const PixelRect& band)
{
    for (auto start = std::ranges::find(row, 1); start != row.end();) {
        const auto end = std::find(start + 1, row.end(), 1);
        pieces.push_back({band.left + static_cast<int>(start - row.begin()), band.top,
                          band.left + static_cast<int>(end - row.begin()), band.bottom});
        start = std::find(end + 1, row.end(), 1);
    }
}

}  // namespace

std::vector<PixelRect> area_pieces(const PixelPath& corners, const PixelRect& box)
{
    const PixelRect bounds = corners.empty() ? PixelRect{} : bounds_within(corners, box);
    if (bounds.empty())
        return {};
    std::vector<Crossings> rows(bounds.height(), Crossings(bounds.width() + 1));
    for (std::size_t index = 0; index < corners.size(); ++index)
        mark_edge(rows, bounds, corners[index], corners[(index + 1) % corners.size()]);

    // Rows that are alike make one band, so that a chart's bar is a single piece.
    std::vector<PixelRect> pieces;
    for (int first = 0, next = 1; first < bounds.height(); first = next++) {
        while (next < bounds.height() && rows[next] == rows[first])
            ++next;
        add_pieces(pieces, rows[first], {bounds.left, bounds.top + first, bounds.right, bounds.top + next});
    }
    return pieces;
}
