/*
 * Turns the runs of a line into pixels, mixed straight into the plane or gathered into a set
 * first. Thin solid lines are walked pixel by pixel, mixes that a second pass would alter go
 * through gather_runs, and other lines are stroked run by run. On a metered plane the walks add to
 * the meter's counts, and gives_up is asked between runs.
 */
#include "emulator/graphics/rendering/line_painting.h"

#include "emulator/graphics/geometry/strokes.h"
#include "emulator/graphics/rendering/paint_meter.h"

LinePen line_pen(const ObjectHead& head, Color color)
{
    // A line width of 0 is raised to 1, so the tests for a wide pen below meet no smaller width.
    return {plane_pixel(color), head.mix, std::max<int>(head.line_width, 1), dash_pattern(head.line_type)};
}

// The path needs at least two points, or the index size() - 2 would wrap; both painters skip
// shorter runs before they get here. From (2,3) to (5,4) slants, from (2,3) to (5,3) does not.
bool ends_aslant(const PixelPath& path)
{
    const PixelPoint last = path.back();
    const PixelPoint before = path[path.size() - 2];
    return last.x != before.x && last.y != before.y;
}

namespace {

/// A thin solid line covers its last point when its last stretch slants, as a wide pen does, unless that is where the
/// line started or where its next run goes on.
bool covers_its_end(std::span<const PixelPath> runs, std::size_t index, PixelPoint start)
{
    const PixelPath& run = runs[index];
    // A next run that begins on this pixel paints it in its own walk; under Xor, painting it here
    // as well would undo it.
    const bool goes_on = index + 1 < runs.size() && !runs[index + 1].empty() && runs[index + 1].front() == run.back();
    return ends_aslant(run) && run.back() != run.front() && run.back() != start && !goes_on;
}

void count_work(PaintMeter* meter, const StrokeWork& work)
{
    if (meter) {
        meter->counts.pen_segments += work.segments;
        meter->counts.pen_rows += work.band_rows;
        meter->counts.pen_round_rows += work.round_rows;
    }
}

}  // namespace

void paint_runs(const PixelPlane& plane, std::span<const PixelPath> runs, const LinePen& pen, PixelPoint start)
{
    if (pen.mix == Mix::LeaveAlone)
        return;
    PaintMeter* const meter = plane.meter;
    const PixelRect box{0, 0, plane.width, plane.height};
    const auto paint_pixel = [&](int x, int y) {
        if (meter)
            ++meter->counts.steps;
        else
            plane.at(x, y) = mixed(pen.color, plane.at(x, y), pen.mix);
    };
    const auto paint_row = [&](int y, int left, int right) { mix_span(plane, y, left, right, pen.color, pen.mix); };
    // Decided before the mix is looked at, so a thin solid line that crosses itself mixes the
    // crossing pixel once for each pass.
    if (pen.is_thin_solid()) {
        for (std::size_t index = 0; index < runs.size() && !gives_up(plane); ++index) {
            const PixelPath& run = runs[index];
            if (run.size() < 2)
                continue;
            thin_line_pixels(run, {}, box, paint_pixel);
            if (covers_its_end(runs, index, start))
                mix_pixel(plane, run.back().x, run.back().y, pen.color, pen.mix);
        }
        return;
    }
    if (meter)
        meter->counts.pen_runs += runs.size();
    // Overlapping strokes would undo each other here: under Xor a pen of 0xFF turns 0x0F into
    // 0xF0, and a second pass turns it back.
    if (!repeats_harmlessly(pen.mix)) {
        SpanSet gathered{box, meter};
        gather_runs(gathered, runs, pen, start);
        return gathered.paint(plane, pen.color, pen.mix);
    }
    StrokeWork work;
    const std::vector<bool>& pattern = dash_pixels(pen.dashes);
    // The walk takes a step for each pixel, lit or not, and looks each up in the pattern.
    const auto count_step = [&](int /*x*/, int /*y*/) { ++meter->counts.dash_steps; };
    for (const PixelPath& run : runs) {
        if (run.size() < 2)
            continue;
        if (gives_up(plane))
            return;
        if (pen.width > 1)
            stroke_rows(run, {pen.width, pen.dashes, meter ? &work : nullptr}, box, paint_row);
        else if (meter)
            thin_line_pixels(run, {}, box, count_step);
        else
            thin_line_pixels(run, pattern, box, paint_pixel);
    }
    count_work(meter, work);
}

// Leaves colour and mix to whoever paints the set. The box is the set's own, which for a marker is
// its cell with a margin, not the plane.
void gather_runs(SpanSet& pixels, std::span<const PixelPath> runs, const LinePen& pen, PixelPoint start)
{
    const PixelRect& box = pixels.box();
    const auto add = [&](int x, int y) { pixels.add(x, y); };
    const std::vector<bool>& pattern = dash_pixels(pen.dashes);
    PaintMeter* const meter = pixels.meter();
    StrokeWork work;
    for (std::size_t index = 0; index < runs.size(); ++index) {
        const PixelPath& run = runs[index];
        if (run.size() < 2)
            continue;
        if (pen.width > 1)
            stroke_rows(run, {pen.width, pen.dashes, meter ? &work : nullptr}, box,
                        [&](int y, int left, int right) { pixels.add(y, left, right); });
        else {
            thin_line_pixels(run, pattern, box, add);
            // The walk takes a step for each pixel, lit or not, of which the lit ones alone were added.
            if (meter && !pattern.empty())
                thin_line_pixels(run, {}, box, [meter](int, int) { ++meter->counts.dash_steps; });
        }
        // Thin solid pens come here from marker outlines. A closed outline ends on its first
        // point, so nothing is added for it.
        if (pen.is_thin_solid() && covers_its_end(runs, index, start))
            add(run.back().x, run.back().y);
    }
    count_work(meter, work);
}
