// The colour map, and which of its entries a cell and the cursor are drawn in.
#pragma once

#include "emulator/engine/session/session.h"

constexpr int blinking_colors = 8;

/// Entry k is the colour with that `ColorNumber`, and `blinking_colors` + k the same for blinking text. All sessions
/// share the map of the one that was opened last.
inline std::array<Color, 16> colormap{};

void fill_colormap(const lu* session);

/// How a cell looks: its `color` is never 0. `field` is the position of the field attribute that governs it, or
/// `no_position`. Once a screen has extended attributes they alone decide, not the kind of the field.
Attributes cell_appearance(const lu* session, int position, int field);

/// The colour of text that looks so, before any reversal.
Color color_of(Attributes appearance);

/// That of the characters which the operator would type at the position.
Color cursor_color(lu* session, int position);
