/*
 * Draws the cursor into the session's bitmap by exclusive or, so that the same stroke again takes
 * it away. The session's DrawnCursor remembers what was drawn: `drawn` says that there is a
 * cursor, `visible_phase` that its pixels are inverted at this moment, and a blinking cursor can
 * be the first without the second. Code that repaints the cells beneath or changes the style must
 * take the cursor out first, which CursorSetAside does for a scope.
 */
#include "emulator/engine/display/win32/cursor.h"

#include "emulator/engine/display/geometry.h"
#include "emulator/engine/display/win32/blink_timer.h"
#include "emulator/engine/display/win32/painting.h"
#include "emulator/engine/display/win32/surface.h"
#include "emulator/engine/platform.h"
#include "emulator/engine/status/attribute_indicators.h"
#include "emulator/engine/status/status_line.h"
#include "emulator/graphics/graphics.h"

namespace {

void invert_cursor(lu* session)
{
    DrawnCursor& cursor = session->dcb.cursor;
    // Uses the stored rectangle and colour and never works them out afresh: undoing the stroke
    // with other values would leave marks in the bitmap.
    invert_rect(session_dc(session), cursor.rect, cursor.color);
    invalidate_bitmap_area(session, cursor.rect);
    cursor.visible_phase = !cursor.visible_phase;
}

void remove_cursor(lu* session)
{
    // In its dark phase a blinking cursor has no pixels to undo, and inverting would make it
    // appear.
    if (session->dcb.cursor.visible_phase)
        invert_cursor(session);
    session->dcb.cursor.drawn = false;
}

void draw_cursor(lu* session, int position)
{
    DrawnCursor& cursor = session->dcb.cursor;
    cursor.position = position;
    cursor.rect = cursor_rect(session, position);
    cursor.color = cursor_color(session, position);
    cursor.drawn = true;
    // Expects `visible_phase` to be false, as remove_cursor leaves it; otherwise the flag would
    // end up the wrong way round.
    invert_cursor(session);
}

void switch_style(lu* session, bool DrawnCursor::*style, bool on)
{
    if (session->dcb.cursor.*style == on)
        return;
    // The old shape goes before the style changes, and the destructor draws the new one. A cursor
    // caught in its dark phase comes back visible, so one that stops blinking can't stay hidden.
    const CursorSetAside cursor{session};
    session->dcb.cursor.*style = on;
}

}  // namespace

CursorSetAside::CursorSetAside(lu* session) : session_{session}, was_drawn_{session->dcb.cursor.drawn}
{
    if (was_drawn_)
        hide_cursor(session_);
}

CursorSetAside::~CursorSetAside()
{
    // The position is still there because remove_cursor clears only `drawn`.
    if (was_drawn_)
        show_cursor(session_, session_->dcb.cursor.position);
}

void show_cursor(lu* session, int position)
{
    if (!can_draw(session))
        return;
    // Comes before the range check, so the graphics cursor is shown even when the position lies
    // outside the buffer.
    if (session->grcb.cursor.attached)
        gr_draw_cursor(session, true);
    if (position < 0 || position >= session->bufsize)
        return;
    if (session->slcb.shows_cursor_position)
        set_status(session, StatusMessage::CursorPosition, position);
    // Takes away the cursor at its old place, so callers can move it without hiding it first.
    remove_cursor(session);
    draw_cursor(session, position);
    if (session->flags.extended_attributes)
        sl_ext_attr(session, position);
}

void hide_cursor(lu* session)
{
    if (!can_draw(session))
        return;
    if (session->grcb.cursor.attached)
        gr_draw_cursor(session, false);
    remove_cursor(session);
}

void blink_cursor(lu* session)
{
    if (session->dcb.cursor.blinking && session->dcb.cursor.drawn)
        invert_cursor(session);
}

void cursor_blink_on(lu* session)
{
    switch_style(session, &DrawnCursor::blinking, true);
    start_blink_timer(session);
}

void cursor_blink_off(lu* session)
{
    switch_style(session, &DrawnCursor::blinking, false);
    // Must follow the change of style: the timer keeps running while the cursor still counts as
    // blinking.
    stop_blink_timer(session);
}

void cursor_block(lu* session)
{
    switch_style(session, &DrawnCursor::block, true);
}

void cursor_underline(lu* session)
{
    switch_style(session, &DrawnCursor::block, false);
}

void toggle_cursor_blink(lu* session)
{
    if (session->dcb.cursor.blinking)
        cursor_blink_off(session);
    else
        cursor_blink_on(session);
}

void toggle_cursor_shape(lu* session)
{
    switch_style(session, &DrawnCursor::block, !session->dcb.cursor.block);
}
