#include "emulator/graphics/rendering/raster.h"

#include "emulator/graphics/rendering/paint_meter.h"

#include <algorithm>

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
    if (plane.meter) {
        (whatever_is_there ? plane.meter->counts.filled : plane.meter->counts.mixed) +=
            static_cast<std::uint64_t>(right - left);
        return;
    }
    std::uint32_t* const row = &plane.at(0, y);
    if (whatever_is_there)
        return std::fill(row + left, row + right, on_black);
    for (std::uint32_t* pixel = row + left; pixel != row + right; ++pixel)
        *pixel = mixed(color, *pixel, mix);
}

namespace {

/// Each pixel from `left` up to `right` of a row, with the colour of its column among eight.
template <Mix mix>
void mix_in_columns(std::uint32_t* row, int left, int right, const std::array<std::uint32_t, 8>& colors)
{
    for (int x = left; x < right; ++x)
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
        if (mix != Mix::LeaveAlone)
            (reads ? plane.meter->counts.pattern_mixed : plane.meter->counts.patterned) +=
                static_cast<std::uint64_t>(std::max(right - left, 0));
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
    if (plane.meter)
        plane.meter->counts.gathered += spans_.size();
    for (const PixelRect& run : take_union())
        mix_span(plane, run.top, run.left, run.right, color, mix);
}

PiecePlan plan_pieces(std::span<const PaintedPiece> pieces)
{
    // The largest of the covers after the piece in hand, none inside another.
    constexpr std::size_t most_covers = 16;
    // A cover cut into more pieces than this is painted whole where it is still to be cut.
    constexpr std::size_t most_parts = 64;
    std::vector<PixelRect> covers;
    PiecePlan plan{
        std::vector<bool>(pieces.size()), std::vector<std::pair<std::size_t, std::size_t>>(pieces.size()), {}};
    for (std::size_t index = pieces.size(); index-- > 0;) {
        const PixelRect& reach = pieces[index].reach;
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

        std::erase_if(covers, [&](const PixelRect& cover) { return contains(replaced, cover); });
        if (covers.size() < most_covers)
            covers.push_back(replaced);
        else if (const auto smallest = std::ranges::min_element(covers, {}, area_of);
                 area_of(*smallest) < area_of(replaced))
            *smallest = replaced;
    }
    return plan;
}
