#include "emulator/graphics/geometry/strokes.h"

#include "emulator/graphics/geometry/clipping.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>
#include <utility>

namespace {

/// For the line types from 1 on.
constexpr std::array<std::array<int, 6>, 6> dash_table{{
    {4, 6},
    {12, 6},
    {16, 6, 4, 6},
    {4, 6, 4, 12},
    {20, 6},
    {16, 6, 4, 4, 4, 6},
}};
constexpr std::array<std::size_t, 6> dash_counts{2, 2, 4, 4, 2, 6};

/// Pixels are sampled this far right of and below their centres, so that a figure's top and left edges are in it and
/// its bottom and right edges are not, as when the device fills an outline.
constexpr double nudge = 1.0 / 4096;

struct Spot {
    double x = 0;
    double y = 0;
};

Spot spot(PixelPoint point)
{
    return {static_cast<double>(point.x), static_cast<double>(point.y)};
}

Spot between(Spot from, Spot to, double fraction)
{
    return {from.x + (to.x - from.x) * fraction, from.y + (to.y - from.y) * fraction};
}

double length_of(Spot from, Spot to)
{
    return std::hypot(to.x - from.x, to.y - from.y);
}

/// The stretch of one row that a convex figure covers, empty while `low` is above `high`.
struct Cover {
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();

    void take(double from, double to)
    {
        low = std::min(low, from);
        high = std::max(high, to);
    }
};

/// Where a row crosses a disc.
void cover_disc(Cover& cover, Spot centre, double radius, double row)
{
    const double across = row - centre.y;
    if (std::abs(across) > radius)
        return;
    const double half = std::sqrt(radius * radius - across * across);
    cover.take(centre.x - half, centre.x + half);
}

/// Where a row crosses a convex polygon.
template <std::size_t Count>
void cover_polygon(Cover& cover, const std::array<Spot, Count>& corners, double row)
{
    for (std::size_t index = 0; index < Count; ++index) {
        const Spot from = corners[index];
        const Spot to = corners[(index + 1) % Count];
        if ((from.y > row) == (to.y > row))
            continue;
        const double x = from.x + (to.x - from.x) * (row - from.y) / (to.y - from.y);
        cover.take(x, x);
    }
}

/// Paints the rows of one convex piece, each row's stretch given by `cover_row`.
/// The rows of the box from `top` down to `bottom` that a piece is painted in.
std::pair<int, int> piece_rows(double top, double bottom, const PixelRect& box)
{
    return {std::max(box.top, static_cast<int>(std::ceil(top - nudge))),
            std::min(box.bottom - 1, static_cast<int>(std::floor(bottom - nudge)))};
}

/// Counts the rows from `top` down to `bottom` that a band, or a round end or join, is worked out across.
void count_rows(std::uint64_t* rows, double top, double bottom, const PixelRect& box)
{
    if (const auto [first, last] = piece_rows(top, bottom, box); rows && last >= first)
        *rows += static_cast<std::uint64_t>(last - first + 1);
}

template <typename CoverRow>
void paint_piece(double top, double bottom, const PixelRect& box, const RowPainter& paint, CoverRow cover_row)
{
    const auto [first, last] = piece_rows(top, bottom, box);
    for (int y = first; y <= last; ++y) {
        Cover cover;
        cover_row(cover, y + nudge);
        if (cover.low > cover.high)
            continue;
        const double left = std::max<double>(box.left, std::ceil(cover.low - nudge));
        const double right = std::min<double>(box.right, std::floor(cover.high - nudge) + 1);
        if (left < right)
            paint(y, static_cast<int>(left), static_cast<int>(right));
    }
}

/// The rectangle that a pen of half width `half` covers along a segment, without its ends.
std::array<Spot, 4> band(Spot from, Spot to, double half)
{
    const double length = length_of(from, to);
    const double x = -(to.y - from.y) / length * half;
    const double y = (to.x - from.x) / length * half;
    return {{{from.x + x, from.y + y}, {to.x + x, to.y + y}, {to.x - x, to.y - y}, {from.x - x, from.y - y}}};
}

/// Whether a segment, widened by `half` on every side, stays away from the box.
bool misses(Spot from, Spot to, double half, const PixelRect& box)
{
    return std::max(from.x, to.x) + half < box.left - 1 || std::min(from.x, to.x) - half > box.right ||
           std::max(from.y, to.y) + half < box.top - 1 || std::min(from.y, to.y) - half > box.bottom;
}

/// A segment with its round joins or ends: those at its start when `round_start`, at its end when `round_end`.
void paint_segment(Spot from, Spot to, double half, bool round_start, bool round_end, const PixelRect& box,
                   const RowPainter& paint, StrokeWork* work)
{
    if (misses(from, to, half, box))
        return;
    const bool has_length = from.x != to.x || from.y != to.y;
    if (!has_length && !round_start && !round_end)
        return;
    if (work)
        ++work->segments;
    const auto corners = has_length ? band(from, to, half) : std::array<Spot, 4>{};
    // The device rounds the ends and joins of a line of even width about the corner of a pixel above and left of the
    // point, which makes its stretches of one row and of one column as long as the line's own.
    const double shift = half == std::floor(half) ? -0.5 : 0;
    const Spot start_disc{from.x + shift, from.y + shift};
    const Spot end_disc{to.x + shift, to.y + shift};
    const auto cover_row = [&](Cover& cover, double row) {
        if (has_length)
            cover_polygon(cover, corners, row);
        if (round_start)
            cover_disc(cover, start_disc, half, row);
        if (round_end)
            cover_disc(cover, end_disc, half, row);
    };
    const double top = std::min(from.y, to.y) - half + shift;
    const double bottom = std::max(from.y, to.y) + half;
    // A round end or join is worked out only in the rows that it crosses.
    if (has_length)
        count_rows(work ? &work->band_rows : nullptr, top, bottom, box);
    for (const auto& [round, centre] : {std::pair{round_start, start_disc}, std::pair{round_end, end_disc}}) {
        if (round)
            count_rows(work ? &work->round_rows : nullptr, centre.y - half, centre.y + half, box);
    }
    paint_piece(top, bottom, box, paint, cover_row);
}

/// A stretch of a path given by its spots: each segment joined round to the next.
void paint_stretch(std::span<const Spot> spots, double half, bool round_ends, const PixelRect& box,
                   const RowPainter& paint, StrokeWork* work)
{
    if (spots.size() == 1 && round_ends)
        return paint_segment(spots[0], spots[0], half, true, false, box, paint, work);
    for (std::size_t end = 1; end < spots.size(); ++end) {
        const bool first = end == 1;
        const bool last = end + 1 == spots.size();
        paint_segment(spots[end - 1], spots[end], half, first ? round_ends : false, last ? round_ends : true, box,
                      paint, work);
    }
}

/// Walks the pattern along the path, painting each dash. The pattern runs on from one segment to the next, and each
/// segment counts for its length rounded to whole pixels, as the device counts it: along a curve of one-pixel steps,
/// a slanting step moves the pattern on by one pixel, not by 1.41. A dash that begins where a segment ends, with
/// more of the path to follow, begins with a round join there. Where a segment runs far from the box, the pattern is
/// moved on by whole periods at once, so that a segment costs what lies near the box.
void paint_dashes(const PixelPath& path, std::span<const int> dashes, double half, const PixelRect& box,
                  const RowPainter& paint, StrokeWork* work)
{
    const double period = std::accumulate(dashes.begin(), dashes.end(), 0.0);
    // No dash that lies wholly outside this reaches into the box, its round joins included.
    const int margin = static_cast<int>(std::ceil(half)) + 2;
    const PixelRect near_box{box.left - margin, box.top - margin, box.right + margin, box.bottom + margin};
    std::size_t element = 0;
    double left_of_element = dashes[0];
    std::vector<Spot> dash{spot(path[0])};
    const auto next_element = [&] {
        element = (element + 1) % dashes.size();
        left_of_element = dashes[element];
    };
    for (std::size_t end = 1; end < path.size(); ++end) {
        Spot from = spot(path[end - 1]);
        const Spot to = spot(path[end]);
        double length = std::round(length_of(from, to));
        // Where the segment comes near the box and leaves it again, in its counted length.
        const double counted = length;
        const std::optional<Stretch> near = stretch_within(path[end - 1], path[end], near_box);
        const double enters = near ? near->from * counted : counted;
        const double leaves = near ? near->to * counted : counted;
        while (length >= left_of_element) {
            if (element % 2 != 0) {
                // In a gap, no dash is in hand: the whole periods after it that lie away from the box paint nothing.
                const double gap_ends = counted - length + left_of_element;
                const double away = gap_ends >= leaves ? length - left_of_element : enters - gap_ends;
                if (const double periods = std::floor(away / period); periods > 0) {
                    from = between(from, to, periods * period / length);
                    length -= periods * period;
                }
            }
            from = between(from, to, left_of_element / length);
            length -= left_of_element;
            if (element % 2 == 0) {
                dash.push_back(from);
                paint_stretch(dash, half, false, box, paint, work);
                dash.clear();
            }
            else {
                dash.push_back(from);
                // A dash of no length so far, joined round to the segment that follows.
                if (length == 0 && end + 1 < path.size())
                    dash.push_back(from);
            }
            next_element();
        }
        left_of_element -= length;
        if (element % 2 == 0 && length > 0)
            dash.push_back(to);
    }
    if (element % 2 == 0)
        paint_stretch(dash, half, false, box, paint, work);
}

}  // namespace

std::span<const int> dash_pattern(std::uint8_t line_type)
{
    if (line_type < 1 || line_type > dash_table.size())
        return {};
    return std::span{dash_table[line_type - 1]}.first(dash_counts[line_type - 1]);
}

namespace {

std::vector<bool> pixels_of(std::span<const int> dashes)
{
    std::vector<bool> pattern;
    for (std::size_t element = 0; element < dashes.size(); ++element)
        pattern.insert(pattern.end(), dashes[element], element % 2 == 0);
    return pattern;
}

}  // namespace

const std::vector<bool>& dash_pixels(std::span<const int> dashes)
{
    // Looked up for every line drawn, and there are few: each line type's is worked out once.
    static const std::array<std::vector<bool>, dash_table.size() + 1> of_types = [] {
        std::array<std::vector<bool>, dash_table.size() + 1> patterns;
        for (std::size_t type = 1; type < patterns.size(); ++type)
            patterns[type] = pixels_of(dash_pattern(static_cast<std::uint8_t>(type)));
        return patterns;
    }();
    if (dashes.empty())
        return of_types[0];
    // A line's pattern is one of the table's, found by where it lies; any other by its lengths.
    for (std::size_t type = 1; type < of_types.size(); ++type) {
        if (dashes.data() == dash_table[type - 1].data() && dashes.size() == dash_counts[type - 1])
            return of_types[type];
    }
    for (std::size_t type = 1; type < of_types.size(); ++type) {
        if (std::ranges::equal(dashes, dash_pattern(static_cast<std::uint8_t>(type))))
            return of_types[type];
    }
    thread_local std::vector<bool> other;
    other = pixels_of(dashes);
    return other;
}

void stroke_rows(const PixelPath& path, const StrokeStyle& style, const PixelRect& box, const RowPainter& paint)
{
    if (path.empty())
        return;
    const double half = std::max(style.width, 1) / 2.0;
    if (!style.dashes.empty())
        return paint_dashes(path, style.dashes, half, box, paint, style.work);
    std::vector<Spot> spots;
    spots.reserve(path.size());
    for (const PixelPoint point : path)
        spots.push_back(spot(point));
    paint_stretch(spots, half, true, box, paint, style.work);
}
