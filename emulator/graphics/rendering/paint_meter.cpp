/*
 * Multiplies each count by its step's cost and adds them up: a line of two points weighs 690 + 2 *
 * 1'500 = 3'690.
 */
#include "emulator/graphics/rendering/paint_meter.h"

std::uint64_t work_of(const PaintCounts& counts)
{
    std::uint64_t work = 0;
    for (std::size_t kind = 0; kind < counts.figures.size(); ++kind)
        work += counts.figures[kind] * paint_costs.figures[kind];
    for (const auto step : paint_steps)
        work += counts.*step * paint_costs.*step;
    return work;
}
