#include "emulator/graphics/rendering/raster.h"

#include "emulator/graphics/rendering/paint_meter.h"

#include <algorithm>
#include <utility>

namespace {

constexpr bool contains(const PixelRect& outer, const PixelRect& inner)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

constexpr long long area_of(const PixelRect& rect)
{
    return static_cast<long long>(rect.width()) * rect.height();
}

/// Replaces a part by what of it lies outside `later`, the bands above and below it and those beside it: the part
/// becomes the first of them, or empty, and the rest go at the end.
void cut_away(std::vector<PixelRect>& parts, std::size_t part, const PixelRect& later)
{
    const PixelRect whole = parts[part];
    const int top = std::max(whole.top, later.top);
    const int bottom = std::min(whole.bottom, later.bottom);
    const PixelRect bands[] = {
        {whole.left, whole.top, whole.right, top},
        {whole.left, bottom, whole.right, whole.bottom},
        {whole.left, top, std::max(whole.left, later.left), bottom},
        {std::min(whole.right, later.right), top, whole.right, bottom},
    };
    parts[part] = {};
    for (const PixelRect& band : bands) {
        if (band.empty())
            continue;
        if (parts[part].empty())
            parts[part] = band;
        else
            parts.push_back(band);
    }
}

/// A row's pixels go in blocks of this many, each of which the compiler makes a few instructions that mix several
/// pixels at once, and then one by one.
constexpr int block = 8;

/// Each mix has a loop of its own, so that the mix is known in the loop.
template <Mix mix>
void mix_row(std::uint32_t* from, std::uint32_t* to, std::uint32_t color)
{
    for (; to - from >= block; from += block) {
        for (int pixel = 0; pixel < block; ++pixel)
            from[pixel] = mixed(color, from[pixel], mix);
    }
    for (; from != to; ++from)
        *from = mixed(color, *from, mix);
}

/// Counts the pixels from `left` up to `right` as the loops take them: in whole blocks, where those start at `first`
/// (at `left` in a row, at the next multiple of eight in the columns of a pattern), and one by one.
void count_pixels(PaintCounts& counts, std::uint64_t PaintCounts::*blocks, int left, int right, int first)
{
    first = std::min(first, right);
    const int whole = (right - first) / block;
    counts.*blocks += static_cast<std::uint64_t>(whole);
    counts.lone_pixels += static_cast<std::uint64_t>(right - left - whole * block);
}

}  // namespace

void mix_pixel(const PixelPlane& plane, int x, int y, std::uint32_t color, Mix mix)
{
    if (plane.meter)
        ++plane.meter->counts.steps;
    else if (plane.contains(x, y))
        plane.at(x, y) = mixed(color, plane.at(x, y), mix);
}

void mix_span(const PixelPlane& plane, int y, int left, int right, std::uint32_t color, Mix mix)
{
    if (plane.meter)
        ++plane.meter->counts.stretches;
    if (y < 0 || y >= plane.height)
        return;
    left = std::max(left, 0);
    right = std::min(right, plane.width);
    if (left >= right || mix == Mix::LeaveAlone)
        return;
    const std::uint32_t on_black = mixed(color, 0, mix);
    const bool whatever_is_there = on_black == mixed(color, ~0U, mix);
    if (plane.meter)
        return count_pixels(plane.meter->counts, whatever_is_there ? &PaintCounts::filled : &PaintCounts::mixed, left,
                            right, left);
    std::uint32_t* const row = &plane.at(0, y);
    if (whatever_is_there)
        return mix_row<Mix::Overpaint>(row + left, row + right, on_black);
    switch (mix) {
    case Mix::Or:
        return mix_row<Mix::Or>(row + left, row + right, color);
    case Mix::Underpaint:
        return mix_row<Mix::Underpaint>(row + left, row + right, color);
    default:
        return mix_row<Mix::Xor>(row + left, row + right, color);
    }
}

namespace {

/// Each pixel from `left` up to `right` of a row, with the colour of its column among eight.
template <Mix mix>
void mix_in_columns(std::uint32_t* row, int left, int right, const std::array<std::uint32_t, 8>& colors)
{
    static_assert(block == 8);
    int x = left;
    for (; x < right && x % block != 0; ++x)
        row[x] = mixed(colors[x % 8], row[x], mix);
    for (; right - x >= block; x += block) {
        for (int column = 0; column < block; ++column)
            row[x + column] = mixed(colors[column], row[x + column], mix);
    }
    for (; x < right; ++x)
        row[x] = mixed(colors[x % 8], row[x], mix);
}

}  // namespace

void mix_pattern_span(const PixelPlane& plane, int y, int left, int right, const FillPattern& pattern,
                      std::uint32_t color, std::uint32_t background, Mix mix)
{
    if (y < 0 || y >= plane.height)
        return;
    const std::uint8_t bits = pattern.rows[y % 8];
    if (bits == 0 || bits == 0xFF)  // A solid pattern, or one of its level stripes.
        return mix_span(plane, y, left, right, bits ? color : background, mix);
    left = std::max(left, 0);
    right = std::min(right, plane.width);
    if (plane.meter) {
        ++plane.meter->counts.stretches;
        const bool reads = mix == Mix::Or || mix == Mix::Underpaint || mix == Mix::Xor;
        if (mix != Mix::LeaveAlone && left < right)
            count_pixels(plane.meter->counts, reads ? &PaintCounts::pattern_mixed : &PaintCounts::patterned, left,
                         right, (left + block - 1) / block * block);
        return;
    }
    std::array<std::uint32_t, 8> colors{};
    for (int column = 0; column < 8; ++column)
        colors[column] = (bits >> (7 - column) & 1) != 0 ? color : background;
    std::uint32_t* const row = &plane.at(0, y);
    // Each mix has a loop of its own, which the compiler can make run several pixels at once.
    switch (mix) {
    case Mix::Or:
        return mix_in_columns<Mix::Or>(row, left, right, colors);
    case Mix::Underpaint:
        return mix_in_columns<Mix::Underpaint>(row, left, right, colors);
    case Mix::Xor:
        return mix_in_columns<Mix::Xor>(row, left, right, colors);
    case Mix::LeaveAlone:
        return;
    default:
        return mix_in_columns<Mix::Overpaint>(row, left, right, colors);
    }
}

void SpanSet::add(int y, int left, int right)
{
    left = std::max(left, box_.left);
    right = std::min(right, box_.right);
    if (y >= box_.top && y < box_.bottom && left < right) {
        // Room at once for a small figure's stretches, which would otherwise move several times as they come.
        constexpr std::size_t first_room = 64;
        if (spans_.capacity() == 0) {
            spans_.take_kept();
            spans_.reserve(first_room);
        }
        spans_.push_back({y, left, right});
        if (meter_)
            ++meter_->counts.gathered;
    }
}

namespace {

/// Moves the stretches into `to` in order of their keys, from 0 up to `keys`, each key's in the order that they come:
/// by counting those of each key, so that the time taken follows the stretches and keys whatever order they are in.
template <typename Span, typename Key>
void place_by(const std::vector<Span>& from, std::vector<Span>& to, std::vector<std::size_t>& ends, std::size_t keys,
              Key key)
{
    // How many of each key, then where each key's start, and then, as they are placed, where each key's end.
    ends.assign(keys, 0);
    for (const Span& span : from)
        ++ends[key(span)];
    std::size_t start = 0;
    for (std::size_t index = 0; index < keys; ++index)
        start += std::exchange(ends[index], start);
    for (const Span& span : from)
        to[ends[key(span)]++] = span;
}

}  // namespace

template <typename Visit>
void SpanSet::merge_each(Visit visit)
{
    if (spans_.empty())
        return;
    // In order of left ends, and then, keeping that order within each row, of rows.
    const auto [leftmost, rightmost] = std::ranges::minmax(spans_, {}, &Span::left);
    const auto [lowest, highest] = std::ranges::minmax(spans_, {}, &Span::y);
    const int left = leftmost.left;
    const int top = lowest.y;
    const std::size_t columns = static_cast<std::size_t>(rightmost.left - left) + 1;
    const std::size_t rows = static_cast<std::size_t>(highest.y - top) + 1;
    KeptVector<Span> by_left;
    by_left.take_kept();
    by_left.resize(spans_.size());
    KeptVector<std::size_t> ends;
    ends.take_kept();
    place_by(spans_, by_left, ends, columns,
             [left](const Span& span) { return static_cast<std::size_t>(span.left - left); });
    place_by(by_left, spans_, ends, rows, [top](const Span& span) { return static_cast<std::size_t>(span.y - top); });
    if (meter_) {
        ++meter_->counts.unions;
        meter_->counts.gathered_keys += columns + rows;
    }
    PixelRect run{spans_.front().left, spans_.front().y, spans_.front().right, spans_.front().y + 1};
    std::uint64_t merged = 1;
    for (const Span& span : spans_) {
        if (run.top == span.y && span.left <= run.right) {
            run.right = std::max(run.right, span.right);
            continue;
        }
        visit(run);
        ++merged;
        run = {span.left, span.y, span.right, span.y + 1};
    }
    visit(run);
    if (meter_)
        meter_->counts.merged += merged;
    spans_.clear();
}

std::vector<PixelRect> SpanSet::take_union()
{
    std::vector<PixelRect> merged;
    merged.reserve(spans_.size());
    merge_each([&merged](const PixelRect& run) { merged.push_back(run); });
    return merged;
}

void SpanSet::paint(const PixelPlane& plane, std::uint32_t color, Mix mix)
{
    merge_each([&](const PixelRect& run) { mix_span(plane, run.top, run.left, run.right, color, mix); });
}

PiecePlan plan_pieces(std::span<const PaintedPiece> pieces)
{
    // The largest of the covers after the piece in hand, none inside another.
    constexpr std::size_t most_covers = 16;
    // A cover cut into more pieces than this is painted whole where it is still to be cut.
    constexpr std::size_t most_parts = 64;
    std::vector<PixelRect> covers;
    PiecePlan plan;
    if (pieces.empty())
        return plan;
    plan.hidden.resize(pieces.size());
    plan.ranges.take_kept();
    plan.ranges.resize(pieces.size());
    plan.exposed.take_kept();
    for (std::size_t index = pieces.size(); index-- > 0;) {
        const PixelRect& reach = pieces[index].reach;
        // A piece is weighed alone, before the covers that follow it are known, so each is charged for as many as are
        // kept: what it costs in a picture is what it costs alone.
        if (!reach.empty())
            plan.compared += most_covers;
        plan.hidden[index] = reach.empty() || std::ranges::any_of(covers, [&](const PixelRect& cover) {
                                 return contains(cover, reach);
                             });
        const PixelRect& replaced = pieces[index].cover;
        if (plan.hidden[index] || replaced.empty())
            continue;

        const std::size_t first = plan.exposed.size();
        plan.exposed.push_back(replaced);
        for (const PixelRect& later : covers) {
            for (std::size_t part = first, end = plan.exposed.size(); part < end && end - first < most_parts; ++part) {
                if (overlap(plan.exposed[part], later))
                    cut_away(plan.exposed, part, later);
            }
            const auto emptied = std::remove_if(plan.exposed.begin() + static_cast<std::ptrdiff_t>(first),
                                                plan.exposed.end(), [](const PixelRect& part) { return part.empty(); });
            plan.exposed.erase(emptied, plan.exposed.end());
        }
        plan.ranges[index] = {first, plan.exposed.size()};

        plan.compared += 2 * most_covers;
        std::erase_if(covers, [&](const PixelRect& cover) { return contains(replaced, cover); });
        if (covers.size() < most_covers) {
            covers.push_back(replaced);
            continue;
        }
        if (const auto smallest = std::ranges::min_element(covers, {}, area_of); area_of(*smallest) < area_of(replaced))
            *smallest = replaced;
    }
    return plan;
}
