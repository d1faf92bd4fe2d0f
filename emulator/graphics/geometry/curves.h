// Turns arcs and fillets into paths of straight lines.
#pragma once

#include "emulator/graphics/figures.h"

/// The quadratic Bezier curve from `start` to `end`, in steps of about a pixel. Empty when it is shorter than two.
PixelPath bezier_points(PixelPoint start, PixelPoint control, PixelPoint end);

/// One curve for each inner point of the fillet. They meet halfway between those points.
std::vector<PixelPath> fillet_pieces(const FilletFigure& fillet);

/// The closed ellipse, true to half a pixel. Empty when it has no width.
PixelPath arc_points(const ArcFigure& arc);
