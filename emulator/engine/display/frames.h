// When the screen is drawn, and what a frame holds. A host's changes go into the presentation space and the display
// list at once, but reach the bitmap only as whole frames: the text drawn anew and the picture replayed over it. So
// the window never shows half a record, nor a screen that has been cleared and not yet written.
#pragma once

#include "emulator/engine/types.h"

#include <chrono>

/// While a host streams without a pause, the screen is drawn at the end of the first record that ends this long after
/// the last frame. It leaves room for the rest of a record and for the drawing itself, so that a frame is shown at
/// least every tenth of a second.
constexpr std::chrono::milliseconds frame_interval{60};

/// Selects the cell size and the font for the screen size in effect. The text area is cleared with the next frame;
/// the picture goes at once when the cell size has changed, since its coordinates are in the old cells.
void set_cell_size(lu* session);

/// The screen has changed and waits for its next frame.
void screen_changed(lu* session);

/// Called where a host's record has ended: draws the screen when the last frame is a frame interval old, so that the
/// screen keeps up with a host that never pauses. A picture is replayed whole on every frame, so a frame for each of
/// many records that arrive together would take time in the square of their number.
void host_record_ended(lu* session);

/// Draws the screen if a frame waits: when the input that has arrived is worked through, when a key has been
/// handled, and before the terminal answers the host, so that an answer always follows the screen that it answers.
void bring_screen_up_to_date(lu* session);

/// Draws a frame now: the text area cleared when that is due, all the text, and the picture over it.
void draw_frame(lu* session);
