/*
 * Sizes a session's window to fit its character cells, then titles, places and shows it, and
 * centres dialogs over their owners. Sizing runs from fonts to cells, to the client area, to
 * scroll bars, to the status field, each step working on what the one before left in the session.
 * Placement comes from the session's profile, where each coordinate may be unset and then keeps
 * the system's value. Both halves need the window handle in the session; only the titling step
 * checks for it.
 */
#include "emulator/shell/win32/window_layout.h"

#include "emulator/engine/display/win32/fonts.h"
#include "emulator/engine/display/win32/status_window.h"
#include "emulator/engine/display/win32/window_measures.h"
#include "emulator/engine/platform.h"
#include "emulator/engine/session/trace.h"
#include "emulator/engine/win32/program.h"
#include "emulator/shell/win32/application.h"
#include "emulator/shell/win32/scroll_bars.h"

namespace {

// Window coordinates travel in 16 bits, and a stored profile may hold anything.
constexpr std::int32_t farthest_coordinate = 30000;

/// The system may grant less, on a screen that is too small.
void request_client_size(HWND window, PixelSize wanted)
{
    const PixelSize frame = size_of(frame_rect(window));
    const PixelSize client = client_size(window);
    // The difference between frame and client is the border, whatever it holds at present. A frame
    // of 200x150 around a client of 184x111 makes a wanted 640x400 into a total of 656x439.
    const PixelSize total{wanted.width + frame.width - client.width, wanted.height + frame.height - client.height};
    diagnostic("requested total win width=%d,height=%d\n", total.width, total.height);
    resize_window(window, total);

    const PixelSize new_client = client_size(window);
    const PixelSize new_frame = size_of(frame_rect(window));
    diagnostic("after getclrect,width=%d,height=%d\n", new_client.width, new_client.height);
    diagnostic("after getwindrect, widht=%d,height=%d\n", new_frame.width, new_frame.height);
}

LONG chosen_or(std::int32_t coordinate, LONG otherwise)
{
    // The test for the unset mark must come before the clamp, which could turn the mark into a
    // real coordinate. A stored 40000 becomes 30000.
    return coordinate == origin_not_set ? otherwise : std::clamp(coordinate, -farthest_coordinate, farthest_coordinate);
}

void show_in_place(HWND window, const profile& settings)
{
    // One coordinate is enough; the other then keeps its present value through chosen_or.
    const bool has_origin = settings.origin_x != origin_not_set || settings.origin_y != origin_not_set;
    const bool has_icon_origin = settings.icon_x != origin_not_set || settings.icon_y != origin_not_set;
    if (!has_origin && !has_icon_origin && !settings.minimized) {
        ShowWindow(window, SW_SHOWNORMAL);
        return;
    }
    WINDOWPLACEMENT placement{};
    // GetWindowPlacement fails unless the length is set.
    placement.length = sizeof placement;
    GetWindowPlacement(window, &placement);
    RECT& normal = placement.rcNormalPosition;
    // Shifting by the difference moves the rectangle and keeps its size: from left 100 to a chosen
    // 250 is a shift of 150.
    OffsetRect(&normal, chosen_or(settings.origin_x, normal.left) - normal.left,
               chosen_or(settings.origin_y, normal.top) - normal.top);
    POINT& icon = placement.ptMinPosition;
    icon = {chosen_or(settings.icon_x, icon.x), chosen_or(settings.icon_y, icon.y)};
    // Without this flag the system ignores the icon position.
    if (has_icon_origin)
        placement.flags |= WPF_SETMINPOSITION;
    placement.showCmd = settings.minimized ? SW_SHOWMINIMIZED : SW_SHOWNORMAL;
    SetWindowPlacement(window, &placement);
}

int centered_on_screen(int owner_start, int owner_length, int length, int screen_length)
{
    // The outer max wins, so a dialog longer than the screen starts at 0. Owner at 900 with length
    // 200, dialog 400, screen 1024: the middle gives 800, the screen's limit 624.
    return std::max(0, std::min(owner_start + (owner_length - length) / 2, screen_length - length));
}

}  // namespace

bool size_window(lu* session)
{
    lay_out_cells(session, create_fonts(session));

    // A new window has both bars.
    session->horizontal.shown = session->vertical.shown = true;
    request_client_size(session->hwnd, {session->dcb.bitmap_width, session->dcb.bitmap_height});
    fit_scroll_bars(session);

    const PixelSize client = client_size(session->hwnd);
    diagnostic("final win cl w=%d,h=%d\n", client.width, client.height);
    return create_status_field(session);
}

void set_window_title(lu* session)
{
    if (!session->hwnd)
        return;
    profile& settings = session->profile;
    if (settings.title.empty())
        settings.title = default_title;
    const std::string title = std::string{settings.title.view()} + "    " + model_traits(session->model).name;
    SetWindowTextA(session->hwnd, title.c_str());

    show_in_place(session->hwnd, settings);
    // A minimized window shows no client area to paint.
    if (!settings.minimized) {
        redraw_status_line(session);
        UpdateWindow(session->hwnd);
    }
}

void center_dialog(HWND dialog, HWND owner)
{
    const RECT around = frame_rect(owner ? owner : GetDesktopWindow());
    const PixelSize size = size_of(frame_rect(dialog));
    const int x = centered_on_screen(around.left, size_of(around).width, size.width, GetSystemMetrics(SM_CXSCREEN));
    const int y = centered_on_screen(around.top, size_of(around).height, size.height, GetSystemMetrics(SM_CYSCREEN));
    // The zero width and height are ignored because of SWP_NOSIZE.
    SetWindowPos(dialog, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}
