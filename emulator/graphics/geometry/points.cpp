/*
 * Measures vector directions and builds paths that hold no repeated neighbours.
 */
#include "emulator/graphics/geometry/points.h"

#include <cmath>

double direction_of(int x, int y)
{
    const double angle = std::atan2(y, x);
    // atan2 answers below zero for a downward vector: (0, -1) becomes three quarters of a turn.
    return angle < 0 ? angle + full_turn : angle;
}

void extend_path(PixelPath& path, PixelPoint point)
{
    if (path.empty() || path.back() != point)
        path.push_back(point);
}
