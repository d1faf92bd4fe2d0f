/*
 * Measures drawing work by running the painters against a PaintMeter, for one figure in
 * redraw_work or for the display list in picture_counts, which picture_work reduces to a single
 * number. Both use the same counting setting, so strings and patterns are treated alike.
 */
#include "emulator/graphics/redraw_work.h"

#include "emulator/engine/session/session.h"
#include "emulator/graphics/rendering/figure_painting.h"
#include "emulator/graphics/rendering/text_painting.h"

namespace {

/// The colours don't change what a painter does; the patterns and the strings do.
PictureSetting counting_setting(const lu* session, const PixelPlane& plane)
{
    // The string painter holds the plane by reference, so the setting must not outlive it.
    return {
        .pattern_of = [session](const AreaFigure& area) { return area_pattern(session->grcb, area); },
        .draw_string = [session, &plane](const ObjectHead&,
                                         const StringFigure& text) { count_string(plane, session, text); },
    };
}

}  // namespace

std::uint64_t redraw_work(const lu* session, const ObjectHead& head, const Figure& figure, const PixelRect& area,
                          std::uint64_t limit)
{
    // The meter comes first because the plane is built on it, and it is read only once painting is
    // over.
    PaintMeter meter{{}, limit};
    const PixelPlane plane = counting_plane(meter, area.width(), area.height());
    RedrawPlan plan = plan_redraw(plane, head, figure);
    paint_figure(plane, head, figure, counting_setting(session, plane), plan);
    return meter.work();
}

PaintCounts picture_counts(const lu* session, DisplayList& list, std::uint64_t limit)
{
    PaintMeter meter{{}, limit};
    const PixelRect area = paintable_area(session);
    const PixelPlane plane = counting_plane(meter, area.width(), area.height());
    replay_picture(plane, list, counting_setting(session, plane));
    return meter.counts;
}

// A result within the limit is the full weight; one above it may be cut short, and shows only that
// the limit was passed.
std::uint64_t picture_work(const lu* session, DisplayList& list, std::uint64_t limit)
{
    return work_of(picture_counts(session, list, limit));
}

PixelRect paintable_area(const lu* session)
{
    // Each side is chosen separately: 720 by 384 and 640 by 400 give 720 by 400.
    return {0, 0, std::max(session->grcb.width, session->dcb.bitmap_width),
            std::max(session->grcb.height, session->dcb.bitmap_height)};
}
