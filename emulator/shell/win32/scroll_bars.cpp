#include "emulator/shell/win32/scroll_bars.h"

#include "emulator/engine/display/win32/status_window.h"
#include "emulator/engine/display/win32/surface.h"
#include "emulator/engine/display/win32/window_measures.h"

#include <utility>

namespace {

// In pixels.
constexpr int line_step = 5;
constexpr int page_step = 50;

ScrollAxis& axis_of(lu* session, int bar)
{
    return bar == SB_HORZ ? session->horizontal : session->vertical;
}

/// How much of the bitmap the client area has no room for.
int excess_pixels(const lu* session, int bar)
{
    const PixelSize client = client_size(session->hwnd);
    const dcb& display = session->dcb;
    return std::max(0, bar == SB_HORZ ? display.bitmap_width - client.width : display.bitmap_height - client.height);
}

/// For a maximised window, this changes the size to which it will be restored.
void grow_window(HWND window, int wider, int higher)
{
    if (IsZoomed(window)) {
        WINDOWPLACEMENT placement{};
        placement.length = sizeof placement;
        GetWindowPlacement(window, &placement);
        placement.rcNormalPosition.right += wider;
        placement.rcNormalPosition.bottom += higher;
        SetWindowPlacement(window, &placement);
        return;
    }
    const PixelSize frame = size_of(frame_rect(window));
    resize_window(window, {frame.width + wider, frame.height + higher});
}

void show_bar_if_needed(lu* session, int bar)
{
    const bool needed = excess_pixels(session, bar) > 0;
    if (std::exchange(axis_of(session, bar).shown, needed) == needed)
        return;
    ShowScrollBar(session->hwnd, bar, needed);
    const int sign = needed ? 1 : -1;
    if (bar == SB_HORZ)
        grow_window(session->hwnd, 0, sign * GetSystemMetrics(SM_CYHSCROLL));
    else
        grow_window(session->hwnd, sign * GetSystemMetrics(SM_CXVSCROLL), 0);
}

void set_range(lu* session, int bar)
{
    ScrollAxis& axis = axis_of(session, bar);
    axis.maximum = axis.shown ? excess_pixels(session, bar) : 0;
    if (axis.position > axis.maximum) {
        axis.position = axis.maximum;
        RedrawWindow(session->hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    }
    SetScrollRange(session->hwnd, bar, 0, axis.maximum, FALSE);
    SetScrollPos(session->hwnd, bar, axis.position, TRUE);
}

int requested_position(int position, int request, int thumb_position)
{
    switch (request) {
    case SB_LINEUP:
        return position - line_step;
    case SB_LINEDOWN:
        return position + line_step;
    case SB_PAGEUP:
        return position - page_step;
    case SB_PAGEDOWN:
        return position + page_step;
    case SB_THUMBPOSITION:
        return thumb_position;
    default:
        return position;
    }
}

}  // namespace

void fit_scroll_bars(lu* session)
{
    // What is done here sends size messages of its own.
    static bool fitting = false;
    if (std::exchange(fitting, true))
        return;

    // Where the window can't grow, the vertical bar may take the room that made the horizontal one unnecessary.
    for (const int bar : {SB_HORZ, SB_VERT, SB_HORZ})
        show_bar_if_needed(session, bar);
    for (const int bar : {SB_HORZ, SB_VERT})
        set_range(session, bar);
    place_status_window(session);
    fitting = false;
}

void scroll_window(lu* session, int bar, int request, int thumb_position)
{
    ScrollAxis& axis = axis_of(session, bar);
    const int position = std::clamp(requested_position(axis.position, request, thumb_position), 0, axis.maximum);
    if (std::exchange(axis.position, position) == position)
        return;

    // Copying from the bitmap is as quick as moving what the window shows, and is right whatever was covered.
    RedrawWindow(session->hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    SetScrollPos(session->hwnd, bar, position, TRUE);
}
