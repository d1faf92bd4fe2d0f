// Draws the markers of a display object.
#pragma once

#include "emulator/engine/types.h"
#include "emulator/graphics/figures.h"

/// The object's pen is selected. A symbol that does not exist is reported once, and replaced by the default.
void draw_markers(const lu* session, const ObjectHead& head, MarkerFigure& markers);
