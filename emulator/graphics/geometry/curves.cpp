#include "emulator/graphics/geometry/curves.h"

#include <cmath>

namespace {

/// A curve longer than this runs mostly off the screen, and finer steps would cost time without moving a pixel.
constexpr int max_bezier_steps = 4096;

double distance(PixelPoint from, PixelPoint to)
{
    return std::hypot(to.x - from.x, to.y - from.y);
}

PixelPoint midpoint(PixelPoint from, PixelPoint to)
{
    return {(from.x + to.x) / 2, (from.y + to.y) / 2};
}

/// In whole numbers, because a rounding error just below a pixel's edge would put a dent into a level stretch.
int bezier_coordinate(int start, int control, int end, std::int64_t step, std::int64_t steps)
{
    const std::int64_t rest = steps - step;
    return static_cast<int>((rest * rest * start + 2 * rest * step * control + step * step * end) / (steps * steps));
}

PixelPoint point_on_arc(const ArcFigure& arc, double angle)
{
    const double rotation = arc.rotation * full_turn / arc_units_per_turn;
    const double along = arc.major_radius * std::cos(angle);
    const double across = arc.minor_radius * std::sin(angle);
    return {arc.centre.x + rounded(std::cos(rotation) * along - std::sin(rotation) * across),
            arc.centre.y - rounded(std::sin(rotation) * along + std::cos(rotation) * across)};
}

}  // namespace

PixelPath bezier_points(PixelPoint start, PixelPoint control, PixelPoint end)
{
    const int length = static_cast<int>(distance(start, control) + distance(control, end));
    if (length < 2)
        return {};
    const int steps = std::min(length + 1, max_bezier_steps);
    PixelPath path;
    for (int step = 0; step <= steps; ++step) {
        extend_path(path, {bezier_coordinate(start.x, control.x, end.x, step, steps),
                           bezier_coordinate(start.y, control.y, end.y, step, steps)});
    }
    return path;
}

std::vector<PixelPath> fillet_pieces(const FilletFigure& fillet)
{
    const PixelPath& points = fillet.points;
    std::vector<PixelPath> pieces;
    for (std::size_t control = 1; control + 1 < points.size(); ++control) {
        const PixelPoint before = points[control - 1];
        const PixelPoint after = points[control + 1];
        const PixelPoint start = control == 1 ? before : midpoint(before, points[control]);
        const PixelPoint end = control + 2 == points.size() ? after : midpoint(points[control], after);
        pieces.push_back(bezier_points(start, points[control], end));
    }
    return pieces;
}

PixelPath arc_points(const ArcFigure& arc)
{
    const int radius = std::min(arc.major_radius, arc.minor_radius);
    if (radius == 0)
        return {};
    const double step = 2 * std::acos((radius - 0.5) / radius);
    PixelPath path;
    for (int count = 0; count * step < full_turn; ++count)
        extend_path(path, point_on_arc(arc, count * step));
    extend_path(path, point_on_arc(arc, full_turn));
    return path;
}
