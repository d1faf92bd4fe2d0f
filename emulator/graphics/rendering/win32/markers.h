// Draws the markers of a display object.
#pragma once

#include "emulator/engine/types.h"
#include "emulator/graphics/figures.h"
#include "emulator/graphics/rendering/raster.h"

#include <vector>

/// Where each of the figure's markers can change the bitmap, and the cell that its background replaces, in the order
/// of drawing.
void add_marker_pieces(std::vector<PaintedPiece>& pieces, const lu* session, const ObjectHead& head,
                       const MarkerFigure& markers);

/// The object's pen is selected. A symbol that does not exist is reported once, and replaced by the default. A marker
/// that a later one covers is left out; `hidden` has a piece for each, from `add_marker_pieces`.
void draw_markers(const lu* session, const ObjectHead& head, MarkerFigure& markers, HiddenPieces& hidden);
