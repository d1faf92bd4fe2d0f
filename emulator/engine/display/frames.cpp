#include "emulator/engine/display/frames.h"

#include "emulator/engine/display/geometry.h"
#include "emulator/engine/platform.h"
#include "emulator/engine/session/trace.h"
#include "emulator/graphics/graphics.h"

#include <utility>

void set_cell_size(lu* session)
{
    const bool changed = select_cell_size(session);
    select_cell_font(session);
    session->dcb.frame.clear_due = true;  // A smaller cell would leave the old text round the new.
    screen_changed(session);
    if (changed)
        gr_erase_graphics(session);
}

void screen_changed(lu* session)
{
    session->dcb.frame.waiting = true;
}

void host_record_ended(lu* session)
{
    const FrameState& frame = session->dcb.frame;
    if (frame.waiting && steady_time() - frame.last_shown >= frame_interval)
        bring_screen_up_to_date(session);
}

void bring_screen_up_to_date(lu* session)
{
    if (session->dcb.frame.waiting && !session->closed)
        draw_frame(session);
}

void draw_frame(lu* session)
{
    const GatheredDiagnostics diagnostics;  // The text's reports and the picture's go out in one piece.
    FrameState& frame = session->dcb.frame;
    frame.waiting = false;
    frame.last_shown = steady_time();
    const DrawnCursor cursor = session->dcb.cursor;  // Clearing the text area takes the cursor away with it.
    // Mixes such as XOR combine with what is there, so a picture goes over the text alone each time: the same list
    // then always looks the same.
    if (std::exchange(frame.clear_due, false))
        erase_scr(session);
    ref_scr(session, 0, session->bufsize);
    if (!session->grcb.display_list.segments.empty()) {
        refresh_gr(session);
        frame.clear_due = true;
    }
    if (cursor.drawn && !session->dcb.cursor.drawn)
        show_cursor(session, cursor.position);
}
