// The display control block: cell sizes, the drawn cursor and the symbol sets. Unlike the rest of this folder it is
// portable, because the query replies and the graphics geometry depend on it.
#pragma once

#include "emulator/engine/symbols/ps.h"
#include "emulator/engine/types.h"

#include <string>

/// The session's bitmap, its memory device context and its fonts.
struct DisplaySurface;

struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const PixelRect&) const = default;
};

/// A run of text, or a status item, that the blink timer hides and shows.
struct blink {
    PixelRect rect;
    std::string text;
    bool on_status_line = false;
};

struct DrawnCursor {
    int x = 0;
    int y = 0;
    int position = 0;
    Color color = 0;
    bool drawn = false;
    bool blinking = false;
    bool block = false;
    bool visible_phase = false;
};

/// All sizes are in pixels; a "row" is the height of a cell and a "col" its width.
struct dcb {
    bool blinking_text = false;
    bool text_blink_phase = false;
    DrawnCursor cursor;

    int row = 0;
    int col = 0;
    int def_row = 0;
    int def_col = 0;
    int alt_row = 0;
    int alt_col = 0;

    // The height of a line of the font, which the cell may exceed.
    int char_row = 0;
    int def_char_row = 0;
    int alt_char_row = 0;
    int ascent = 0;
    int descent = 0;

    int sl_height = 0;
    int sl_wid = 0;
    int bitmap_width = 0;
    int bitmap_height = 0;

    TranslationTable dtab{};  ///< Internal display code to font code.
    Color fg = 0;
    Color bg = 0;

    std::array<std::unique_ptr<struct ps>, symbol_slot_count> ps;
    Opaque<DisplaySurface> surface;
};
