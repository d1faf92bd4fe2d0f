#include "emulator/graphics/geometry/area_fill.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

/// An edge that crosses rows `first_row` to `end_row` - 1 of the box.
struct Edge {
    PixelPoint upper;
    PixelPoint lower;
    int first_row = 0;
    int end_row = 0;
};

PixelRect bounds_within(const PixelPath& corners, const PixelRect& box)
{
    const auto [left, right] = std::ranges::minmax(corners, {}, &PixelPoint::x);
    const auto [top, bottom] = std::ranges::minmax(corners, {}, &PixelPoint::y);
    return {std::max(left.x, box.left), std::max(top.y, box.top), std::min(right.x, box.right),
            std::min(bottom.y, box.bottom)};
}

/// Those of the outline, the last corner joined to the first, sorted by the first row they cross. Level edges cross
/// none.
std::vector<Edge> edges_within(const PixelPath& corners, const PixelRect& bounds)
{
    std::vector<Edge> edges;
    for (std::size_t index = 0; index < corners.size(); ++index) {
        PixelPoint upper = corners[index];
        PixelPoint lower = corners[(index + 1) % corners.size()];
        if (upper.y > lower.y)
            std::swap(upper, lower);
        const int first_row = std::max(upper.y, bounds.top);
        const int end_row = std::min(lower.y, bounds.bottom);
        if (first_row < end_row)
            edges.push_back({upper, lower, first_row, end_row});
    }
    std::ranges::sort(edges, {}, &Edge::first_row);
    return edges;
}

/// The first pixel of a row at or to the right of an edge, kept within the bounds and the column after them.
int crossing(const Edge& edge, int y, const PixelRect& bounds)
{
    const double offset =
        static_cast<double>(edge.lower.x - edge.upper.x) * (y - edge.upper.y) / (edge.lower.y - edge.upper.y);
    return std::clamp(edge.upper.x + static_cast<int>(std::ceil(offset)), bounds.left, bounds.right);
}

/// A closed outline crosses every row an even number of times, so the crossings pair up from the left.
void add_row(KeptVector<PixelSpan>& spans, int y, std::vector<int>& crossings)
{
    std::ranges::sort(crossings);
    const std::size_t first = spans.size();
    for (std::size_t index = 0; index + 1 < crossings.size(); index += 2) {
        const int left = crossings[index];
        const int right = crossings[index + 1];
        if (left == right)
            continue;
        if (spans.size() > first && spans.back().right == left)
            spans.back().right = right;
        else
            spans.push_back({y, left, right});
    }
}

}  // namespace

AreaWork area_work(const PixelPath& corners, const PixelRect& box)
{
    const PixelRect bounds = corners.empty() ? PixelRect{} : bounds_within(corners, box);
    AreaWork work;
    if (bounds.empty())
        return work;
    // How many edges cross each row, from where each starts and ends.
    std::vector<std::int64_t> changes(static_cast<std::size_t>(bounds.height()) + 1);
    for (const Edge& edge : edges_within(corners, bounds)) {
        work.crossings += static_cast<std::uint64_t>(edge.end_row - edge.first_row);
        ++changes[static_cast<std::size_t>(edge.first_row - bounds.top)];
        --changes[static_cast<std::size_t>(edge.end_row - bounds.top)];
    }
    std::int64_t crossing = 0;
    for (const std::int64_t change : changes) {
        crossing += change;
        const auto count = static_cast<std::uint64_t>(crossing);
        work.sorted += count * static_cast<std::uint64_t>(std::bit_width(count));
    }
    return work;
}

KeptVector<PixelSpan> area_spans(const PixelPath& corners, const PixelRect& box)
{
    KeptVector<PixelSpan> spans;
    const PixelRect bounds = corners.empty() ? PixelRect{} : bounds_within(corners, box);
    if (bounds.empty())
        return spans;
    spans.take_kept();
    const std::vector<Edge> edges = edges_within(corners, bounds);
    std::vector<const Edge*> active;
    std::vector<int> crossings;
    std::size_t next = 0;
    for (int y = bounds.top; y < bounds.bottom; ++y) {
        std::erase_if(active, [y](const Edge* edge) { return edge->end_row <= y; });
        if (active.empty()) {  // Rows that no edge crosses have nothing inside.
            if (next == edges.size())
                break;
            y = std::max(y, edges[next].first_row);
        }
        for (; next < edges.size() && edges[next].first_row <= y; ++next)
            active.push_back(&edges[next]);
        crossings.clear();
        for (const Edge* edge : active)
            crossings.push_back(crossing(*edge, y, bounds));
        add_row(spans, y, crossings);
    }
    return spans;
}
