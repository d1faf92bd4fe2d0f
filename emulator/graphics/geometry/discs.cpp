#include "emulator/graphics/geometry/discs.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

/// How far the ellipse reaches beyond the middles of the box's outer pixels. Set so that a disc's pixels are nearest
/// those of the device's ellipse.
constexpr double reach = 0.4;

/// The pixels of row `y` within the disc, as `left` up to `right`; empty when `left` is not below `right`.
struct Row {
    int left = 0;
    int right = 0;
};

class Disc {
public:
    explicit Disc(const PixelRect& box, RoundWork* work)
        : box_{box}, work_{work}, centre_x_{box.left + (box.width() - 1) / 2.0}, centre_y_{box.top +
                                                                                           (box.height() - 1) / 2.0},
          radius_x_{(box.width() - 1) / 2.0 + reach}, radius_y_{(box.height() - 1) / 2.0 + reach}
    {
    }

    Row row(int y) const
    {
        if (box_.empty() || y < box_.top || y >= box_.bottom)
            return {};
        const double across = (y - centre_y_) / radius_y_;
        if (std::abs(across) > 1)
            return {};
        if (work_)
            ++work_->rows;
        const double half = radius_x_ * std::sqrt(1 - across * across);
        const int left = std::max(box_.left, static_cast<int>(std::ceil(centre_x_ - half)));
        const int right = std::min(box_.right, static_cast<int>(std::floor(centre_x_ + half)) + 1);
        return {left, right};
    }

private:
    PixelRect box_;
    RoundWork* work_;
    double centre_x_;
    double centre_y_;
    double radius_x_;
    double radius_y_;
};

void add_span(std::vector<PixelSpan>& spans, int y, int left, int right, const PixelRect& within)
{
    left = std::max(left, within.left);
    right = std::min(right, within.right);
    if (left < right)
        spans.push_back({y, left, right});
}

/// The spans that `add_row(spans, disc, y)` adds for each row of the box that lies within `within`.
template <typename AddRow>
std::vector<PixelSpan> spans_by_row(const PixelRect& box, const PixelRect& within, RoundWork* work, AddRow add_row)
{
    const Disc disc{box, work};
    std::vector<PixelSpan> spans;
    for (int y = std::max(box.top, within.top); y < std::min(box.bottom, within.bottom); ++y)
        add_row(spans, disc, y);
    return spans;
}

}  // namespace

std::vector<PixelSpan> disc_spans(const PixelRect& box, const PixelRect& within, RoundWork* work)
{
    return spans_by_row(box, within, work, [&](std::vector<PixelSpan>& spans, const Disc& disc, int y) {
        const Row row = disc.row(y);
        add_span(spans, y, row.left, row.right, within);
    });
}

std::vector<PixelSpan> rim_spans(const PixelRect& box, const PixelRect& within, RoundWork* work)
{
    return spans_by_row(box, within, work, [&](std::vector<PixelSpan>& spans, const Disc& disc, int y) {
        const Row row = disc.row(y);
        if (row.left >= row.right)
            return;
        const Row above = disc.row(y - 1);
        const Row below = disc.row(y + 1);
        // Pixels of the row that both neighbouring rows hold are inside, the ends of the row apart.
        const int inner_left = std::max({row.left + 1, above.left, below.left});
        const int inner_right = std::min({row.right - 1, above.right, below.right});
        const bool open_above = above.left >= above.right;
        const bool open_below = below.left >= below.right;
        if (open_above || open_below || inner_left >= inner_right) {
            add_span(spans, y, row.left, row.right, within);
            return;
        }
        add_span(spans, y, row.left, inner_left, within);
        add_span(spans, y, inner_right, row.right, within);
    });
}

namespace {

/// How far from a centre the pixels of a row lie within a radius, as a half width; negative when none do.
double half_width(double radius, double across)
{
    return radius > 0 && std::abs(across) <= radius ? std::sqrt(radius * radius - across * across) : -1;
}

/// The stretches of a ring's row that its dash pattern lights.
void add_dashed_span(std::vector<PixelSpan>& spans, int y, int left, int right, const std::vector<bool>& dashes,
                     double centre_x, double centre_y, double path_radius, const PixelRect& within)
{
    int lit_from = left;
    for (int x = left; x <= right; ++x) {
        bool lit = false;
        if (x < right) {
            double angle = std::atan2(centre_y - y, x - centre_x);
            if (angle < 0)
                angle += 2 * std::numbers::pi;
            const auto along = static_cast<std::size_t>(angle * path_radius);
            lit = dashes[along % dashes.size()];
        }
        if (!lit) {
            add_span(spans, y, lit_from, x, within);
            lit_from = x + 1;
        }
    }
}

}  // namespace

std::vector<PixelSpan> ring_spans(const PixelRect& box, int pen_width, const std::vector<bool>& dashes,
                                  const PixelRect& within, RoundWork* work)
{
    // The rim runs through the middles of the box's outer pixels, a little beyond as the disc's does.
    const double centre_x = box.left + (box.width() - 1) / 2.0;
    const double centre_y = box.top + (box.height() - 1) / 2.0;
    const double rim = (box.width() - 1) / 2.0 + reach;
    const double outer = rim + (pen_width - 1) / 2.0;
    const double inner = outer - pen_width;
    const double path_radius = box.width() / 2.0;
    std::vector<PixelSpan> spans;
    if (box.empty())
        return spans;
    const int top = std::max(within.top, static_cast<int>(std::ceil(centre_y - outer)));
    const int bottom = std::min(within.bottom, static_cast<int>(std::floor(centre_y + outer)) + 1);
    for (int y = top; y < bottom; ++y) {
        const double across = y - centre_y;
        if (work)  // The half widths of the outer and the inner edge.
            work->rows += 2;
        const double out = half_width(outer, across);
        if (out < 0)
            continue;
        const double in = half_width(inner, across);
        const int left = static_cast<int>(std::ceil(centre_x - out));
        const int right = static_cast<int>(std::floor(centre_x + out)) + 1;
        // Pixels strictly inside the inner edge are not the pen's.
        const int hole_left = in < 0 ? right : static_cast<int>(std::ceil(centre_x - in));
        const int hole_right = in < 0 ? right : static_cast<int>(std::floor(centre_x + in)) + 1;
        for (const auto& [from, to] : {std::pair{left, hole_left}, std::pair{hole_right, right}}) {
            if (from >= to)
                continue;
            if (dashes.empty()) {
                add_span(spans, y, from, to, within);
                continue;
            }
            const int left = std::max(from, within.left);
            const int right = std::min(to, within.right);
            add_dashed_span(spans, y, left, right, dashes, centre_x, centre_y, path_radius, within);
            if (work)
                work->angles += static_cast<std::uint64_t>(std::max(right - left, 0));
        }
    }
    return spans;
}
