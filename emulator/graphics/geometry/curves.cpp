#include "emulator/graphics/geometry/curves.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

/// A curve up to this long goes in steps of a pixel. A longer one runs mostly off the screen, and a host can make one
/// loop through it again and again: it is followed only as closely as its pixels need.
constexpr int longest_stepped_curve = 4096;

/// How far a curve may stray from a straight line that stands for it, in pixels.
constexpr double flatness = 0.5;

/// Halving a longer curve's stretches this often makes them far shorter than a pixel.
constexpr int deepest_halving = 30;

/// Up to this many steps are computed without asking whether they can be seen.
constexpr int fewest_tested_steps = 16;

/// A computed point is truncated to a pixel, which moves it by less than this.
constexpr double rounding_slack = 1;

struct Point {
    double x = 0;
    double y = 0;
};

Point between(Point from, Point to, double fraction)
{
    return {from.x + (to.x - from.x) * fraction, from.y + (to.y - from.y) * fraction};
}

PixelPoint truncated(Point point)
{
    return {static_cast<int>(point.x), static_cast<int>(point.y)};
}

/// Whether a disc, or a box given by its corners, may hold a point of the box `reach`, edges included.
bool may_reach(const PixelRect& reach, Point low, Point high)
{
    return low.x - rounding_slack <= reach.right && high.x + rounding_slack >= reach.left &&
           low.y - rounding_slack <= reach.bottom && high.y + rounding_slack >= reach.top;
}

bool disc_may_reach(const PixelRect& reach, Point centre, double radius)
{
    return may_reach(reach, {centre.x - radius, centre.y - radius}, {centre.x + radius, centre.y + radius});
}

/// Whether the whole box lies nearer the centre than the radius. No point of an ellipse lies nearer its centre than its
/// smaller radius, so a box within that circle sees none of it, however far the ellipse reaches around it.
bool lies_within(const PixelRect& box, PixelPoint centre, double radius)
{
    const double across = std::max(std::abs(static_cast<double>(box.left) - centre.x),
                                   std::abs(static_cast<double>(box.right) - centre.x));
    const double down = std::max(std::abs(static_cast<double>(box.top) - centre.y),
                                 std::abs(static_cast<double>(box.bottom) - centre.y));
    return std::hypot(across, down) < radius;
}

/// Gathers the runs of a path. A run breaks where a stretch of the curve is left out.
class Runs {
public:
    /// Room for `expected` points in all, which the first run takes.
    explicit Runs(std::size_t expected = 0) : expected_{expected} {}

    void start(PixelPoint point)
    {
        runs_.emplace_back();
        runs_.back().reserve(runs_.size() == 1 ? expected_ : 0);
        runs_.back().push_back(point);
    }

    /// Only after `start`. Here rather than with `extend_path`, so that a curve's steps don't each cost a call.
    void extend(PixelPoint point)
    {
        PixelPath& run = runs_.back();
        if (run.back() != point)
            run.push_back(point);
    }

    std::vector<PixelPath> taken()
    {
        std::erase_if(runs_, [](const PixelPath& run) { return run.size() < 2; });
        return std::move(runs_);
    }

private:
    std::size_t expected_;
    std::vector<PixelPath> runs_;
};

// ---- Steps of a pixel

double distance(PixelPoint from, PixelPoint to)
{
    const double x = to.x - from.x;
    const double y = to.y - from.y;
    return std::sqrt(x * x + y * y);
}

PixelPoint midpoint(PixelPoint from, PixelPoint to)
{
    return {(from.x + to.x) / 2, (from.y + to.y) / 2};
}

/// Walks the points of the steps from 0 to `steps`, leaving out each stretch of steps that `may_be_seen` rules out.
/// The points that are computed are those of the whole walk.
template <typename PointAt, typename MayBeSeen>
std::vector<PixelPath> walk_steps(int steps, PointAt point_at, MayBeSeen may_be_seen, std::uint64_t* tested)
{
    Runs runs{static_cast<std::size_t>(steps) + 1};
    int walked_to = -1;
    const auto walk = [&](const auto& self, int from, int to) -> void {
        if (tested)
            ++*tested;
        if (!may_be_seen(from, to))
            return;
        if (to - from > fewest_tested_steps) {
            const int middle = from + (to - from) / 2;
            self(self, from, middle);
            self(self, middle, to);
            return;
        }
        if (walked_to != from)
            runs.start(point_at(from));
        for (int step = from + 1; step <= to; ++step)
            runs.extend(point_at(step));
        walked_to = to;
    };
    walk(walk, 0, steps);
    return runs.taken();
}

/// In whole numbers, because a rounding error just below a pixel's edge would put a dent into a level stretch. Both
/// whole numbers are below 2 to the 53rd, so they are exact as doubles, and so is the truncated quotient: it is far
/// from the next whole number unless it is one. A division of doubles takes a fraction of the time of one of 64-bit
/// integers, and a curve has two for each pixel.
int bezier_coordinate(int start, int control, int end, std::int64_t step, std::int64_t steps)
{
    const std::int64_t rest = steps - step;
    const std::int64_t sum = rest * rest * start + 2 * rest * step * control + step * step * end;
    return static_cast<int>(static_cast<double>(sum) / static_cast<double>(steps * steps));
}

// ---- Longer curves

/// A quadratic Bezier curve, by its three points.
struct Bezier {
    Point start;
    Point control;
    Point end;

    /// The same curve between two of its parameters, from 0 to 1.
    Bezier stretch(double from, double to) const
    {
        const Point first_from = between(start, control, from);
        const Point second_from = between(control, end, from);
        const Point first_to = between(start, control, to);
        const Point second_to = between(control, end, to);
        return {between(first_from, second_from, from), between(first_to, second_to, from),
                between(first_to, second_to, to)};
    }

    /// The curve lies within the triangle of its points.
    bool may_reach(const PixelRect& reach) const
    {
        return ::may_reach(reach, {std::min({start.x, control.x, end.x}), std::min({start.y, control.y, end.y})},
                           {std::max({start.x, control.x, end.x}), std::max({start.y, control.y, end.y})});
    }

    /// Its farthest point from the chord is half as far out as the control point is from the chord's middle.
    bool is_flat() const
    {
        const Point middle = between(start, end, 0.5);
        const double x = control.x - middle.x;
        const double y = control.y - middle.y;
        return x * x + y * y <= 4 * flatness * flatness;
    }
};

void follow(const Bezier& curve, double from, double to, int depth, const PixelRect& reach, Runs& runs,
            double& followed_to, std::uint64_t* tested)
{
    if (tested)
        ++*tested;
    const Bezier piece = curve.stretch(from, to);
    if (!piece.may_reach(reach))
        return;
    if (depth == deepest_halving || piece.is_flat()) {
        if (followed_to != from)
            runs.start(truncated(piece.start));
        runs.extend(truncated(piece.end));
        followed_to = to;
        return;
    }
    const double middle = (from + to) / 2;
    follow(curve, from, middle, depth + 1, reach, runs, followed_to, tested);
    follow(curve, middle, to, depth + 1, reach, runs, followed_to, tested);
}

Point exact(PixelPoint point)
{
    return {static_cast<double>(point.x), static_cast<double>(point.y)};
}

std::vector<PixelPath> followed_curve(const Bezier& curve, const PixelRect& reach, std::uint64_t* tested)
{
    Runs runs;
    double followed_to = -1;
    follow(curve, 0, 1, 0, reach, runs, followed_to, tested);
    return runs.taken();
}

// ---- Arcs

Point exact_point_on_arc(const ArcFigure& arc, double angle)
{
    const double rotation = arc.rotation * full_turn / arc_units_per_turn;
    const double along = arc.major_radius * std::cos(angle);
    const double across = arc.minor_radius * std::sin(angle);
    return {std::cos(rotation) * along - std::sin(rotation) * across,
            std::sin(rotation) * along + std::cos(rotation) * across};
}

PixelPoint point_on_arc(const ArcFigure& arc, double angle)
{
    const auto [x, y] = exact_point_on_arc(arc, angle);
    return {arc.centre.x + rounded(x), arc.centre.y - rounded(y)};
}

}  // namespace

std::vector<PixelPath> bezier_points(PixelPoint start, PixelPoint control, PixelPoint end, const PixelRect& reach,
                                     CurveDetail detail, std::uint64_t* tested)
{
    const Bezier curve{exact(start), exact(control), exact(end)};
    if (!curve.may_reach(reach))
        return {};
    const int length = static_cast<int>(distance(start, control) + distance(control, end));
    if (length < 2)
        return {};
    if (length > longest_stepped_curve || detail == CurveDetail::Flat)
        return followed_curve(curve, reach, tested);

    const int steps = length + 1;
    const auto point_at = [&](int step) {
        return PixelPoint{bezier_coordinate(start.x, control.x, end.x, step, steps),
                          bezier_coordinate(start.y, control.y, end.y, step, steps)};
    };
    const auto may_be_seen = [&](int from, int to) {
        return curve.stretch(static_cast<double>(from) / steps, static_cast<double>(to) / steps).may_reach(reach);
    };
    return walk_steps(steps, point_at, may_be_seen, tested);
}

std::vector<std::vector<PixelPath>> fillet_curves(const FilletFigure& fillet, const PixelRect& reach,
                                                  CurveDetail detail, std::uint64_t* tested)
{
    const PixelPath& points = fillet.points;
    std::vector<std::vector<PixelPath>> curves;
    for (std::size_t control = 1; control + 1 < points.size(); ++control) {
        const PixelPoint before = points[control - 1];
        const PixelPoint after = points[control + 1];
        const PixelPoint start = control == 1 ? before : midpoint(before, points[control]);
        const PixelPoint end = control + 2 == points.size() ? after : midpoint(points[control], after);
        curves.push_back(bezier_points(start, points[control], end, reach, detail, tested));
    }
    return curves;
}

std::vector<PixelPath> fillet_pieces(const FilletFigure& fillet, const PixelRect& reach)
{
    std::vector<PixelPath> pieces;
    for (std::vector<PixelPath>& curve : fillet_curves(fillet, reach))
        std::ranges::move(curve, std::back_inserter(pieces));
    return pieces;
}

bool arc_passes_over(const ArcFigure& arc, const PixelRect& reach)
{
    const int radius = std::min(arc.major_radius, arc.minor_radius);
    return radius == 0 || lies_within(reach, arc.centre, radius - 1);
}

std::vector<PixelPath> arc_points(const ArcFigure& arc, const PixelRect& reach, std::uint64_t* tested)
{
    if (arc_passes_over(arc, reach))
        return {};
    const int radius = std::min(arc.major_radius, arc.minor_radius);
    const double step = 2 * std::acos((radius - 0.5) / radius);
    // The steps below a full turn, and one that ends it.
    int steps = static_cast<int>(std::ceil(full_turn / step));
    while (steps > 1 && (steps - 1) * step >= full_turn)
        --steps;
    while (steps * step < full_turn)
        ++steps;
    const auto angle_at = [&](int count) { return count < steps ? count * step : full_turn; };

    // No point moves faster along the ellipse than one on the circle of its larger radius.
    const double largest_radius = std::max(arc.major_radius, arc.minor_radius);
    const auto may_be_seen = [&](int from, int to) {
        const double middle = (angle_at(from) + angle_at(to)) / 2;
        const auto [x, y] = exact_point_on_arc(arc, middle);
        return disc_may_reach(reach, {arc.centre.x + x, arc.centre.y - y},
                              largest_radius * (angle_at(to) - angle_at(from)) / 2);
    };
    const auto point_at = [&](int count) { return point_on_arc(arc, angle_at(count)); };
    return walk_steps(steps, point_at, may_be_seen, tested);
}
