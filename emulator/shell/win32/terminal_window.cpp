#include "emulator/shell/win32/terminal_window.h"

#include "emulator/engine/display/win32/surface.h"
#include "emulator/engine/keyboard/keyboard.h"
#include "emulator/engine/platform.h"
#include "emulator/resources/resource_ids.h"
#include "emulator/shell/dialogs/win32/dialogs.h"
#include "emulator/shell/dialogs/win32/transfer_dialog.h"
#include "emulator/shell/win32/application.h"
#include "emulator/shell/win32/scroll_bars.h"

namespace {

constexpr DWORD terminal_style = WS_OVERLAPPEDWINDOW | WS_HSCROLL | WS_VSCROLL | WS_CLIPCHILDREN;

void show_help(HWND window, const char* file, UINT command, const char* key = nullptr)
{
    if (!WinHelpA(window, file, command, reinterpret_cast<ULONG_PTR>(key)))
        MessageBoxA(GetFocus(), "Unable to activate help", default_title, MB_OK | MB_SYSTEMMODAL | MB_ICONERROR);
}

void run_command(lu* session, int id)
{
    switch (id) {
    case IDM_NEW:
        run_new_dialog(session);
        break;
    case IDM_PRINT:
        run_print_dialog(session);
        break;
    case IDM_TRANSFER:
        open_transfer_dialog(session);
        break;
    case IDM_EXIT:
        end_session(session, ExitNormal);
        break;
    case IDM_HELP_CONTENTS:
        show_help(session->hwnd, help_path.c_str(), HELP_CONTENTS);
        break;
    case IDM_HELP_SEARCH:
        show_help(session->hwnd, help_path.c_str(), HELP_PARTIALKEY, "");
        break;
    case IDM_HELP_ON_HELP:
        show_help(session->hwnd, nullptr, HELP_HELPONHELP);
        break;
    case IDM_ABOUT:
        run_about_dialog(session);
        break;
    }
}

/// False leaves the message to the system.
bool handle_message(lu* session, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    // Ending the session on WM_CLOSE lets it destroy the window, and only then unregister the window's class.
    case WM_CLOSE:
    case WM_DESTROY:
        end_session(session, ExitWindowClosed);
        return true;
    case WM_SETFOCUS:
    case WM_MOVE:
        UpdateWindow(session->hwnd);
        redraw_status_line(session);
        return true;
    case WM_SIZE:
        if (wparam == SIZE_RESTORED || wparam == SIZE_MAXIMIZED)
            fit_scroll_bars(session);
        return true;
    case WM_PAINT:
        paint_window(session);
        return true;
    case WM_HSCROLL:
    case WM_VSCROLL:
        scroll_window(session, message == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(wparam), HIWORD(wparam));
        return true;
    case WM_COMMAND:
        run_command(session, LOWORD(wparam));
        return true;
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
    case WM_SYSKEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_RBUTTONDOWN:
        return route_input(session, {message, static_cast<std::uint32_t>(wparam), static_cast<std::uint32_t>(lparam)});
    default:
        return false;
    }
}

LRESULT CALLBACK term_wnd_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    // Until its display is set up, a session's window is hidden and may still be exchanged for another.
    lu* session = find_session([&](const lu& candidate) { return candidate.hwnd == window && can_draw(&candidate); });
    if (session && handle_message(session, message, wparam, lparam))
        return 0;
    return DefWindowProcA(window, message, wparam, lparam);
}

HICON program_icon()
{
    const HICON icon = LoadIconA(res_inst, IDI_QUELBY);
    return icon ? icon : LoadIcon(nullptr, IDI_APPLICATION);
}

}  // namespace

ATOM register_term_class(const char* class_name)
{
    WNDCLASSA description{};
    description.lpfnWndProc = term_wnd_proc;
    description.hInstance = GetModuleHandleA(nullptr);
    description.hIcon = program_icon();
    description.hCursor = LoadCursor(nullptr, IDC_ARROW);
    description.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    description.lpszMenuName = IDR_SESSION_MENU;
    description.lpszClassName = class_name;
    return RegisterClassA(&description);
}

HWND create_term_window(const char* class_name)
{
    return CreateWindowA(class_name, default_title, terminal_style, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                         CW_USEDEFAULT, nullptr, LoadMenuA(res_inst, IDR_SESSION_MENU), GetModuleHandleA(nullptr),
                         nullptr);
}
