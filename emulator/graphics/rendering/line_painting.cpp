#include "emulator/graphics/rendering/line_painting.h"

#include "emulator/graphics/geometry/strokes.h"

namespace {

/// Painting a pixel again with these changes nothing, so the pieces of a figure need not be gathered first.
constexpr bool repeats_harmlessly(Mix mix)
{
    return mix != Mix::Xor && mix != Mix::Underpaint;
}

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

void paint_runs(const PixelPlane& plane, std::span<const PixelPath> runs, const LinePen& pen, PixelPoint start)
{
    if (pen.mix == Mix::LeaveAlone)
        return;
    const PixelRect box{0, 0, plane.width, plane.height};
    const auto paint_pixel = [&](int x, int y) { plane.at(x, y) = mixed(pen.color, plane.at(x, y), pen.mix); };
    if (pen.is_thin_solid()) {
        for (const PixelPath& run : runs) {
            if (run.size() < 2)
                continue;
            thin_line_pixels(run, {}, box, paint_pixel);
            if (ends_aslant(run) && run.back() != run.front() && run.back() != start)
                mix_pixel(plane, run.back().x, run.back().y, pen.color, pen.mix);
        }
        return;
    }
    const bool direct = repeats_harmlessly(pen.mix);
    SpanSet gathered{box};
    const std::vector<bool> pattern = dash_pixels(pen.dashes);
    for (const PixelPath& run : runs) {
        if (run.size() < 2)
            continue;
        if (pen.width > 1) {
            const StrokeStyle style{pen.width, pen.dashes};
            if (direct)
                stroke_rows(run, style, box,
                            [&](int y, int left, int right) { mix_span(plane, y, left, right, pen.color, pen.mix); });
            else
                stroke_rows(run, style, box, [&](int y, int left, int right) { gathered.add(y, left, right); });
        }
        else if (direct) {
            thin_line_pixels(run, pattern, box, paint_pixel);
        }
        else {
            thin_line_pixels(run, pattern, box, [&](int x, int y) { gathered.add(x, y); });
        }
    }
    gathered.paint(plane, pen.color, pen.mix);
}

void paint_strokes(const PixelPlane& plane, std::span<const PixelPath> strokes, const LinePen& pen)
{
    if (pen.width <= 1 || !repeats_harmlessly(pen.mix) || strokes.size() < 2) {
        for (const PixelPath& stroke : strokes) {
            if (!stroke.empty())
                paint_runs(plane, std::span{&stroke, 1}, pen, stroke.front());
        }
        return;
    }
    const PixelRect box{0, 0, plane.width, plane.height};
    SpanSet gathered{box};
    for (const PixelPath& stroke : strokes)
        stroke_rows(stroke, {pen.width, pen.dashes}, box,
                    [&](int y, int left, int right) { gathered.add(y, left, right); });
    gathered.paint(plane, pen.color, pen.mix);
}
