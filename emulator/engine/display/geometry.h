// Where things lie in a session's bitmap: the cells of both screen sizes, the cursor and the band of the status line.
#pragma once

#include "emulator/engine/session/session.h"

/// A line of text is this much higher than its font: room for the underscore and the cursor.
constexpr int line_spacing = 2;

/// The widest screen that is drawn in the display font. A wider one has the alternate font.
constexpr int display_font_columns = default_columns;

struct FontMetrics {
    int width = 0;  ///< How far each character advances.
    int ascent = 0;
    int descent = 0;
};

/// Works out the cells of the default and the alternate screen, which are stretched to fill the same height, and
/// from them the graphics area and the size of a bitmap that holds either screen and the status line.
void lay_out_cells(lu* session, std::array<FontMetrics, FontCount> fonts);

/// Takes the cell size for the screen size in effect. True when that has changed it.
bool select_cell_size(lu* session);

FontUse font_in_effect(const lu* session);

/// The height of the status window.
int status_band_height(const dcb& display);

PixelRect whole_bitmap(const lu* session);

/// All of `count` cells in one row.
PixelRect cells_rect(const lu* session, int position, int count);

/// The upper part of those cells, which the characters take up.
PixelRect text_rect(const lu* session, int position, int count);

PixelRect cursor_rect(const lu* session, int position);
