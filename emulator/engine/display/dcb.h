// The display control block: cell sizes, the drawn cursor and the symbol sets. It is portable, because the query
// replies and the graphics geometry depend on it.
#pragma once

#include "emulator/engine/display/pixel_rect.h"
#include "emulator/engine/symbols/ps.h"
#include "emulator/engine/types.h"

#include <chrono>

/// The session's bitmap, its memory device context and its fonts.
struct DisplaySurface;

/// A run of text, or a status item, that the blink timer hides and shows.
struct blink {
    PixelRect rect;  ///< In the bitmap, so that it holds however the window is scrolled.
    bool on_status_line = false;
};

struct DrawnCursor {
    PixelRect rect;
    int position = 0;
    Color color = 0;
    bool drawn = false;
    bool blinking = false;
    bool block = false;
    bool visible_phase = false;  ///< The rectangle is inverted in the bitmap just now.
};

struct FrameState {
    bool waiting = false;    ///< The screen has changed since its last frame.
    bool clear_due = false;  ///< The bitmap holds what drawing the cells would not cover.
    std::chrono::steady_clock::time_point last_shown{};
};

/// All sizes are in pixels; a "row" is the height of a cell and a "col" its width.
struct dcb {
    bool text_blink_phase = false;  ///< The next tick of the timer hides the blinking text.
    FrameState frame;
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
    int sl_wid = 0;         ///< From one status column to the next.
    int sl_char_width = 0;  ///< From one character of a status message to the next.
    int bitmap_width = 0;
    int bitmap_height = 0;

    TranslationTable dtab{};  ///< Internal display code to font code.
    Color bg = 0;

    std::array<std::unique_ptr<struct ps>, symbol_slot_count> ps;
    Opaque<DisplaySurface> surface;
};
