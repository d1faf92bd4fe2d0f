#include "emulator/graphics/rendering/line_painting.h"

#include "emulator/graphics/geometry/strokes.h"

namespace {

/// Painting a pixel again with these changes nothing, so the pieces of a figure need not be gathered first.
constexpr bool repeats_harmlessly(Mix mix)
{
    return mix != Mix::Xor && mix != Mix::Underpaint;
}

/// A wide line's points may lie closer than a pixel; those within this of the line through their neighbours change
/// few of its pixels and cost a join each.
constexpr double wide_line_tolerance = 0.5;

}  // namespace

LinePen line_pen(const ObjectHead& head, Color color)
{
    return {plane_pixel(color), head.mix, std::max<int>(head.line_width, 1), dash_pattern(head.line_type)};
}

bool ends_aslant(const PixelPath& path)
{
    const PixelPoint last = path.back();
    const PixelPoint before = path[path.size() - 2];
    return last.x != before.x && last.y != before.y;
}

void paint_line(const PixelPlane& plane, const PixelPath& path, const LinePen& pen, bool end_pixel)
{
    if (path.size() < 2 || pen.mix == Mix::LeaveAlone)
        return;
    const PixelRect box{0, 0, plane.width, plane.height};
    if (pen.is_thin_solid()) {
        thin_line_pixels(path, {}, box,
                         [&](int x, int y) { plane.at(x, y) = mixed(pen.color, plane.at(x, y), pen.mix); });
        if (end_pixel && ends_aslant(path))
            mix_pixel(plane, path.back().x, path.back().y, pen.color, pen.mix);
        return;
    }
    const bool direct = repeats_harmlessly(pen.mix);
    SpanSet gathered{box};
    if (pen.width <= 1) {
        const std::vector<bool> pattern = dash_pixels(pen.dashes);
        if (direct)
            thin_line_pixels(path, pattern, box,
                             [&](int x, int y) { plane.at(x, y) = mixed(pen.color, plane.at(x, y), pen.mix); });
        else
            thin_line_pixels(path, pattern, box, [&](int x, int y) { gathered.add(x, y); });
    }
    else {
        const PixelPath points = simplified(path, wide_line_tolerance);
        if (direct)
            stroke_rows(points, {pen.width, pen.dashes}, box,
                        [&](int y, int left, int right) { mix_span(plane, y, left, right, pen.color, pen.mix); });
        else
            stroke_rows(points, {pen.width, pen.dashes}, box,
                        [&](int y, int left, int right) { gathered.add(y, left, right); });
    }
    gathered.paint(plane, pen.color, pen.mix);
}
