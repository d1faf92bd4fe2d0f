#include "emulator/graphics/rendering/paint_meter.h"

std::uint64_t work_of(const PaintCounts& counts)
{
    std::uint64_t work = 0;
    for (std::size_t kind = 0; kind < counts.figures.size(); ++kind)
        work += counts.figures[kind] * paint_costs.figures[kind];
    return work + counts.points * paint_costs.points + counts.arcs * paint_costs.arcs +
           counts.arc_points * paint_costs.arc_points + counts.curves * paint_costs.curves +
           counts.fillet_points * paint_costs.fillet_points + counts.markers * paint_costs.markers +
           counts.steps * paint_costs.steps + counts.dash_steps * paint_costs.dash_steps +
           counts.pen_runs * paint_costs.pen_runs + counts.pen_rows * paint_costs.pen_rows +
           counts.stretches * paint_costs.stretches + counts.filled * paint_costs.filled +
           counts.mixed * paint_costs.mixed + counts.patterned * paint_costs.patterned +
           counts.pattern_mixed * paint_costs.pattern_mixed + counts.images * paint_costs.images +
           counts.image_bits * paint_costs.image_bits + counts.cleared * paint_costs.cleared +
           counts.gathered * paint_costs.gathered + counts.angles * paint_costs.angles +
           counts.fills * paint_costs.fills + counts.crossings * paint_costs.crossings +
           counts.pieces * paint_costs.pieces + counts.reports * paint_costs.reports + counts.text * paint_costs.text;
}
