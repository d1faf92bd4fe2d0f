#include "emulator/shell/win32/open_session.h"

#include "emulator/engine/display/win32/cursor.h"
#include "emulator/engine/display/win32/surface.h"
#include "emulator/engine/link/network.h"
#include "emulator/engine/platform.h"
#include "emulator/engine/session/host_charset.h"
#include "emulator/engine/session/trace.h"
#include "emulator/engine/stream/records.h"
#include "emulator/resources/resource_ids.h"
#include "emulator/shell/names.h"
#include "emulator/shell/options.h"
#include "emulator/shell/win32/application.h"
#include "emulator/shell/win32/error_box.h"
#include "emulator/shell/win32/profile_resolution.h"
#include "emulator/shell/win32/terminal_window.h"
#include "emulator/shell/win32/window_layout.h"

#include <utility>

namespace {

bool create_window(lu* session, const char* class_name)
{
    session->hwnd = create_term_window(class_name);
    if (!session->hwnd)
        diagnostic("init_tcb: unable to create a window, error %lu\n", GetLastError());
    return session->hwnd != nullptr;
}

/// The session lets go of the window first, or the window's end would be the session's.
void destroy_window(lu* session)
{
    DestroyWindow(std::exchange(session->hwnd, nullptr));
}

bool move_to_own_class(lu* session)
{
    const std::string name = "sna" + std::to_string(session->slot);
    destroy_window(session);
    if (!register_term_class(name.c_str())) {
        diagnostic("init_tcb: unable to register window class %s, error %lu\n", name.c_str(), GetLastError());
        return false;
    }
    session->class_name = name;
    return create_window(session, name.c_str());
}

void choose_transfer_maps(lu* session)
{
    session->ftcb.put_map = opts.ftputmap.value_or(session->profile.ftputmap.c_str());
    session->ftcb.get_map = opts.ftgetmap.value_or(session->profile.ftgetmap.c_str());
}

/// The window comes before the profile, because it owns the dialogs that may have to ask for settings.
bool set_up_block(lu* session, const lu* existing, const std::string& profile_name)
{
    if (!create_window(session, terminal_class_name) || !resolve_profile(session, existing, profile_name))
        return false;
    IbmCharSet_to_int(session->profile.charset.c_str(), host_charset);
    choose_transfer_maps(session);
    return !session->closed && (session->profile.icon_file.empty() || move_to_own_class(session));
}

/// A session with its slot, its settings and its hidden window.
lu* init_tcb(const lu* existing, const std::string& profile_name)
{
    lu* const session = allocate_session();
    if (!session) {
        diagnostic("%s: session slots full, cannot open another\n", __func__);
        return nullptr;
    }
    if (set_up_block(session, existing, profile_name))
        return session;
    end_session(session, ExitFatal);
    return nullptr;
}

bool load_maps(lu* session)
{
    if (load_session_maps(session) == 0)
        return true;
    stop_box(resource_string(IDS_PRINTER_MAP_FAILED));
    diagnostic("%s: error reading printer map file: %s, session closed\n", program_name,
               session->profile.printermap.c_str());
    return false;
}

}  // namespace

lu* init_3179(const lu* existing, const std::string& profile_name)
{
    lu* const session = init_tcb(existing, profile_name);
    if (!session || init_display(session) != 0 || !load_maps(session)) {
        end_session(session, ExitFatal);
        return nullptr;
    }
    init_3270ds(session);

    if (session->profile.monochrome)
        session->profile.extended = false;
    if (session->profile.caret_blink)
        cursor_blink_on(session);
    else
        cursor_blink_off(session);
    return session;
}

bool connect_and_show(lu* session)
{
    OpenSession(session);
    if (session->closed)
        return false;
    connection_mode_set = true;
    set_window_title(session);
    return true;
}

void close_session_window(lu* session)
{
    if (session->hwnd) {
        WinHelpA(session->hwnd, help_path.c_str(), HELP_QUIT, 0);
        destroy_window(session);
    }
    // Windows keeps a class for as long as it has a window.
    if (!session->class_name.empty())
        UnregisterClassA(std::exchange(session->class_name, {}).c_str(), GetModuleHandleA(nullptr));
}
