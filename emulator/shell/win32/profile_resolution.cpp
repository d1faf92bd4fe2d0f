#include "emulator/shell/win32/profile_resolution.h"

#include "emulator/engine/platform.h"
#include "emulator/engine/session/trace.h"
#include "emulator/resources/resource_ids.h"
#include "emulator/shell/dialogs/win32/dialogs.h"
#include "emulator/shell/dialogs/win32/settings_dialogs.h"
#include "emulator/shell/names.h"
#include "emulator/shell/profile_record.h"
#include "emulator/shell/win32/application.h"
#include "emulator/shell/win32/error_box.h"
#include "emulator/shell/win32/profile_store.h"

#include <utility>

namespace {

// How many sessions have been tried from the session set and from the listed profiles. The slot can't tell, because a
// session that fails to connect leaves its slot to the next.
DWORD set_index = 0;
std::size_t list_index = 0;

std::optional<profile> read_user_default()
{
    profile record{};
    if (read_profile(hk_user_profiles, user_default_name, record) == ERROR_SUCCESS)
        return record;
    diagnostic("Unable to query registry for user default profile\n");
    return std::nullopt;
}

/// The end of the set is no error, and is not reported.
bool read_next_of_set(const std::string& set_name, profile& record)
{
    const DWORD index = set_index++;
    if (!hk_sessions) {
        error_box(0, IDS_NO_SESSION_KEY, false);
        diagnostic("Unknown key for key \"sessions\"\n");
        return false;
    }
    HKEY opened = nullptr;
    if (const LSTATUS status = RegOpenKeyExA(hk_sessions, set_name.c_str(), 0, KEY_ALL_ACCESS, &opened)) {
        error_box(status, IDS_SESSION_KEY_OPEN_FAILED, false);
        diagnostic("Unable to open %s key in registry\n", set_name.c_str());
        return false;
    }
    const UniqueKey set{opened};
    return read_profile_at(set.get(), index, record) == ERROR_SUCCESS;
}

void report_missing_user_profile(const std::string& name)
{
    diagnostic("Unable to read user selected profile %s\n", name.c_str());
}

bool read_listed_profile(const std::string& name, profile& record)
{
    LSTATUS status = read_profile(hk_user_profiles, name.c_str(), record);
    if (status == ERROR_SUCCESS)
        return true;
    error_box(status, IDS_PROFILE_QUERY_FAILED, false);
    report_missing_user_profile(name);

    status = read_profile(hk_sys_profiles, system_default_name, record);
    if (status == ERROR_SUCCESS)
        return true;
    error_box(status, IDS_PROFILE_QUERY_FAILED, false);
    diagnostic("Unable to read system default profile\n");
    return false;
}

void run_appearance_dialogs(lu* session)
{
    if (std::exchange(opts.color_dialog, false) && run_color_dialog(session->hwnd, session))
        session->profile.colors = session->work_profile.colors;
    if (std::exchange(opts.font_dialog, false) && run_font_dialog(session->hwnd, session))
        session->profile.fonts = session->work_profile.fonts;
}

void run_first_new_dialog(lu* session)
{
    if (!edit_work_profile(session))
        exit_program(ExitFatal);
    session->profile = session->work_profile;
}

/// False when the user gives up.
bool ask_for_host(lu* session)
{
    stop_box(resource_string(IDS_DEFINE_CURRENT_COMM));
    while (run_comm_dialog(session->hwnd, session)) {
        if (!session->work_profile.comm.telnet_host.empty()) {
            session->profile.comm = session->work_profile.comm;
            return true;
        }
        stop_box(resource_string(IDS_HOST_REQUIRED));
    }
    return false;
}

/// The New dialog may come back with a `name`.
bool build_from_options(lu* session, std::string& name)
{
    session->profile = profile_from_options(opts, session->def_profile, sys_profile);
    session->work_profile = session->profile;
    run_appearance_dialogs(session);
    if (std::exchange(opts.new_dialog, false)) {
        run_first_new_dialog(session);
        if (!profile_names.front().empty())
            name = take_profile_name();
    }
    const CommArea& comm = session->profile.comm;
    return !comm.telnet_host.empty() || !comm.sna_host.empty() || ask_for_host(session);
}

bool choose_basis(lu* session, const lu* existing, std::string& name)
{
    if (existing) {
        session->profile = existing->work_profile;
        return true;
    }
    if (opts.session_set)
        return read_next_of_set(*opts.session_set, session->profile);
    if (list_index < opts.profiles.size())
        return read_listed_profile(opts.profiles[list_index++], session->profile);
    return build_from_options(session, name);
}

bool apply_name(const std::string& name, profile& record)
{
    if (const int model = model_number(name); model != unknown_name) {
        record.model = model_name(model);
        return true;
    }
    if (read_profile(hk_user_profiles, name.c_str(), record) == ERROR_SUCCESS)
        return true;
    report_missing_user_profile(name);
    if (read_profile(hk_sys_profiles, name.c_str(), record) == ERROR_SUCCESS)
        return true;
    diagnostic("Unable to read user requested profile, %s\n", name.c_str());
    return false;
}

}  // namespace

std::string take_profile_name()
{
    for (std::string& name : profile_names) {
        if (!name.empty())
            return std::exchange(name, {});
    }
    return {};
}

bool resolve_profile(lu* session, const lu* existing, std::string name)
{
    session->def_profile = read_user_default();
    if (!choose_basis(session, existing, name) || (!name.empty() && !apply_name(name, session->profile)))
        return false;
    normalize_profile(session->profile);
    session->work_profile = session->profile;
    return true;
}
