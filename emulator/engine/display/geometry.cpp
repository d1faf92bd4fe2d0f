/*
 * Derives the sizes of cells, status line, graphics area and bitmap from the fonts, and maps cell
 * positions to pixel rectangles. lay_out_cells stores the sizes for both screens in the session's
 * dcb, and select_cell_size copies those in effect to `row`, `col` and `char_row`. The rectangle
 * functions read only these, so a rectangle worked out before a change of cell size does not fit
 * afterwards.
 */
#include "emulator/engine/display/geometry.h"

#include "emulator/engine/session/trace.h"

namespace {

constexpr int status_band_margins = 10;
constexpr int status_side_margins = 2;
constexpr int underline_cursor_height = 3;

// The host is told the size of a cell in one byte each way, and much is divided by it.
constexpr int largest_cell = 255;

// Bounds the ascent first and gives the descent what is left, so that a line with its spacing is
// at most 255 high. An ascent of 300 becomes 253 and leaves a descent of 0.
FontMetrics within_limits(FontMetrics font)
{
    const int ascent = std::clamp(font.ascent, 1, largest_cell - line_spacing);
    const int descent = std::clamp(font.descent, 0, largest_cell - line_spacing - ascent);
    return {std::clamp(font.width, 1, largest_cell), ascent, descent};
}

int height_of(const FontMetrics& font)
{
    return font.ascent + font.descent;
}

// Sets the heights of the font lines only. The cell heights `row`, `def_row` and `alt_row` follow
// in stretch_rows, which needs these.
void take_font_sizes(dcb& display, const std::array<FontMetrics, FontCount>& fonts)
{
    display.alt_char_row = height_of(fonts[AlternateFont]) + line_spacing;
    display.alt_col = fonts[AlternateFont].width;
    display.char_row = display.def_char_row = height_of(fonts[DisplayFont]) + line_spacing;
    display.col = display.def_col = fonts[DisplayFont].width;
    display.ascent = fonts[DisplayFont].ascent;
    display.descent = fonts[DisplayFont].descent;
    display.sl_height = height_of(fonts[StatusFont]);
    display.sl_char_width = fonts[StatusFont].width;
    // No narrower than a default cell, so that the status line is also wide enough for the default
    // screen; needed_width relies on this.
    display.sl_wid = std::max(display.sl_char_width, display.def_col);
    diagnostic("alt char widht=%d,alt char height=%d\n", display.alt_col, display.alt_char_row);
    diagnostic("display char height=%d,display char width=%d\n", display.def_char_row, display.def_col);
    diagnostic("font sl_height=%d,sl width=%d\n", display.sl_height, display.sl_wid);
}

/// Gives the height of the text area.
int stretch_rows(lu* session)
{
    dcb& display = session->dcb;
    const int default_height = display.def_char_row * session->def_row;
    const int height = std::max(default_height, display.alt_char_row * session->alt_row);
    // With 24 rows of 18 and 43 rows of 12, the height is 516 and the cells become 21 and 12 high.
    // The division drops a remainder, here 12 pixels below the 24 rows. No cell gets lower than
    // its font line, as the height is the larger of the two products. Neither row count may be 0.
    display.row = display.def_row = height / session->def_row;
    display.alt_row = height / session->alt_row;
    diagnostic("needed wg.height=%d,def_char_row=%d * lu->def_row=%d\n", default_height, display.def_char_row,
               session->def_row);
    diagnostic("alt_char_row=%d,lu->alt_row=%d\n", display.alt_char_row, session->alt_row);
    diagnostic("adjusted wg.height=%d\n", height);
    diagnostic("final dcb->row=%d,dcb->alt_row=%d,wg.height=%d\n", display.row, display.alt_row, height);
    return height;
}

// Covers the alternate screen, whichever is in effect, and puts the origin at its centre. It reads
// the stretched `alt_row`, so it has to come after stretch_rows.
void size_graphics_area(lu* session)
{
    grcb& graphics = session->grcb;
    graphics.width = session->dcb.alt_col * session->alt_col;
    graphics.height = session->dcb.alt_row * session->alt_row;
    graphics.origin_x = graphics.width / 2;
    graphics.origin_y = graphics.height / 2;
    diagnostic("lu->grcb->height=%d\n", graphics.height);
}

int needed_width(const lu* session)
{
    const dcb& display = session->dcb;
    const int status_width = session->defcol * display.sl_wid + status_side_margins;
    // The default screen needs no term of its own, since a status column is at least as wide as a
    // default cell.
    const int width = std::max(status_width, display.alt_col * session->alt_col);
    diagnostic("wg.width=%d,lu->defcol=%d * sl_wid=%d\n", status_width, session->defcol, display.sl_wid);
    diagnostic("adjusted wg.width=%d\n", width);
    return width;
}

}  // namespace

// The steps build on each other: font sizes, then stretched rows, then the areas made of them.
// Afterwards the sizes in effect are those of the default screen, so select_cell_size has to
// follow if the session is using another.
void lay_out_cells(lu* session, std::array<FontMetrics, FontCount> fonts)
{
    dcb& display = session->dcb;
    // `fonts` is the function's own copy, so the caller's metrics stay as they were.
    std::ranges::transform(fonts, fonts.begin(), within_limits);
    take_font_sizes(display, fonts);
    const int text_height = stretch_rows(session);
    size_graphics_area(session);

    const int height = text_height + status_band_height(display);
    diagnostic("added sl, wg.height=%d, add sl_height=%d plus 8 + 2\n", height, display.sl_height);
    const int width = needed_width(session);
    diagnostic("w: %d, h: %d, char_row: %d, alt_char_row: %d\n", width, height, display.char_row, display.alt_char_row);
    diagnostic("def_row: %d, def_col: %d, alt_row: %d, alt_col: %d\n", display.def_row, display.def_col,
               display.alt_row, display.alt_col);
    display.bitmap_width = width;
    display.bitmap_height = height;
}

bool select_cell_size(lu* session)
{
    dcb& display = session->dcb;
    const PixelSize before{display.col, display.row};
    // The font depends on the number of columns and the row height on the flag. An alternate
    // screen that is no wider than the default thus gets alternate rows but keeps the display font
    // and its width.
    const bool alternate_font = font_in_effect(session) == AlternateFont;
    display.row = session->flags.alternate_size ? display.alt_row : display.def_row;
    display.col = alternate_font ? display.alt_col : display.def_col;
    display.char_row = alternate_font ? display.alt_char_row : display.def_char_row;
    // Compares width and height only; a change in `char_row` alone does not count.
    return before != PixelSize{display.col, display.row};
}

FontUse font_in_effect(const lu* session)
{
    return session->col > display_font_columns ? AlternateFont : DisplayFont;
}

int status_band_height(const dcb& display)
{
    return display.sl_height + status_band_margins;
}

PixelRect whole_bitmap(const lu* session)
{
    return {0, 0, session->dcb.bitmap_width, session->dcb.bitmap_height};
}

PixelRect cells_rect(const lu* session, int position, int count)
{
    const dcb& display = session->dcb;
    // With 80 columns and cells of 9 by 21, position 85 is column 5 of row 1, so x is 45 and y is
    // 21.
    const int x = position % session->col * display.col;
    const int y = position / session->col * display.row;
    return {x, y, x + count * display.col, y + display.row};
}

PixelRect text_rect(const lu* session, int position, int count)
{
    PixelRect rect = cells_rect(session, position, count);
    // Taking the spacing off again leaves the bare height of the font. In a stretched cell the
    // rest of the height lies below the text.
    rect.bottom = rect.top + session->dcb.char_row - line_spacing;
    return rect;
}

PixelRect cursor_rect(const lu* session, int position)
{
    const PixelRect text = text_rect(session, position, 1);
    // The block covers the characters and the spacing below them, not the whole of a stretched
    // cell.
    if (session->dcb.cursor.block)
        return {text.left, text.top, text.right, text.bottom + line_spacing};
    // Starts right below the characters, so that inverting it leaves them readable.
    return {text.left, text.bottom, text.right, text.bottom + underline_cursor_height};
}
