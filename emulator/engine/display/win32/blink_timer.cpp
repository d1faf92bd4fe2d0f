/*
 * Flips a session's blinking text and cursor between two phases every 500 ms. Text disappears when
 * background is painted over it on the window, and returns when the window is repainted from the
 * bitmap, which still holds it; the cursor blinks in the bitmap itself. The timer starts when
 * something begins to blink, and a tick that finds nothing left to blink stops it.
 */
#include "emulator/engine/display/win32/blink_timer.h"

#include "emulator/engine/display/blink_list.h"
#include "emulator/engine/display/win32/cursor.h"
#include "emulator/engine/display/win32/painting.h"
#include "emulator/engine/display/win32/status_window.h"
#include "emulator/engine/display/win32/surface.h"
#include "emulator/engine/platform.h"

namespace {

constexpr UINT_PTR blink_timer_id = 1;
constexpr UINT blink_interval_ms = 500;

bool anything_blinks(const lu* session)
{
    return session->dcb.cursor.blinking || !session->blink_list.empty();
}

/// This is the one thing drawn straight onto a window: the bitmap keeps the text for the next phase.
void cover_blinking_text(const lu* session, bool on_status_line)
{
    if (blinking_bounds(session, on_status_line).empty())
        return;
    const WindowDC window{on_status_line ? session->slcb.surface->hwnd : session->hwnd};
    // Recorded rectangles are in bitmap pixels. With the window scrolled 40 pixels to the right,
    // text at x = 100 is covered at 60. The status line follows sideways scrolling only.
    const int scroll_y = on_status_line ? 0 : session->vertical.position;
    for (const blink& record : session->blink_list) {
        if (record.on_status_line == on_status_line)
            fill_rect(window.get(), shifted(record.rect, -session->horizontal.position, -scroll_y), session->dcb.bg);
    }
}

void uncover_blinking_text(const lu* session)
{
    invalidate_bitmap_area(session, blinking_bounds(session, false));
    if (!blinking_bounds(session, true).empty())
        invalidate_status_window(session);
}

void CALLBACK blink_timer_proc(HWND window, UINT, UINT_PTR timer_id, DWORD)
{
    // A timer procedure is handed just the window, so the session has to be looked up, and there
    // may be none.
    lu* session = find_session([&](const lu& candidate) { return candidate.hwnd == window; });
    if (session && timer_id == blink_timer_id)
        blink_session(session);
}

}  // namespace

void start_blink_timer(lu* session)
{
    // The flag records whether SetTimer succeeded, so after a failure the next call tries again.
    if (session->hwnd && !session->blinking)
        session->blinking = SetTimer(session->hwnd, blink_timer_id, blink_interval_ms, blink_timer_proc) != 0;
}

void stop_blink_timer(lu* session)
{
    // Cursor and text share the timer: turning off the cursor's blinking must not stop text that
    // still blinks.
    if (!session->hwnd || !session->blinking || anything_blinks(session))
        return;
    KillTimer(session->hwnd, blink_timer_id);
    session->blinking = false;
}

void start_blinking(lu* session, const blink& area)
{
    // The list is not searched for the same area. Callers first drop what was listed there, or it
    // would pile up with each redraw.
    session->blink_list.push_back(area);
    start_blink_timer(session);
}

void blink_session(lu* session)
{
    if (!can_draw(session) || !anything_blinks(session) || !session->profile.extended) {
        stop_blink_timer(session);
        return;
    }
    if (session->dcb.text_blink_phase) {
        cover_blinking_text(session, false);
        cover_blinking_text(session, true);
    }
    else {
        uncover_blinking_text(session);
    }
    blink_cursor(session);
    session->dcb.text_blink_phase = !session->dcb.text_blink_phase;
}
