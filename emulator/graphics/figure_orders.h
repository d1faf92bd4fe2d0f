// The drawing orders that make a figure of their operand. The caller has checked that it holds their fixed items.
#pragma once

#include "emulator/graphics/operand.h"

constexpr std::size_t arc_multiplier_size = 2;
constexpr std::size_t image_description_size = 3 * word_size;

/// The most pixels along either side of an image: more than any screen has.
constexpr int max_image_side = 8192;

/// Larger cells are drawn at this size. The device traces a marker's whole outline, however little of it shows.
constexpr int max_marker_side = 1024;

void gr_line(lu* session, Operand operand);
void gr_fillet(lu* session, Operand operand);
void gr_marker(lu* session, Operand operand);
void gr_string(lu* session, Operand operand);
void gr_arc(lu* session, Operand operand);

void gr_begin_image(lu* session, Operand operand);

/// Adds the next row to the image that has been begun.
void gr_image_data(lu* session, Operand operand);
void gr_end_image(lu* session, Operand operand);
