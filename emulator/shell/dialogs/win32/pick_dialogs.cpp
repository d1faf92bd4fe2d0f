#include "emulator/shell/dialogs/win32/pick_dialogs.h"

#include "emulator/resources/resource_ids.h"
#include "emulator/shell/dialogs/win32/controls.h"
#include "emulator/shell/dialogs/win32/modal_dialog.h"
#include "emulator/shell/names.h"
#include "emulator/shell/win32/profile_resolution.h"
#include "emulator/shell/win32/profile_store.h"

namespace {

using Names = std::vector<std::string>;

int entry_count(HWND list)
{
    return static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
}

std::string entry_text(HWND list, int index)
{
    std::string text(SendMessageA(list, LB_GETTEXTLEN, index, 0) + 1, '\0');
    text.resize(SendMessageA(list, LB_GETTEXT, index, reinterpret_cast<LPARAM>(text.data())));
    return text;
}

bool is_selected(HWND list, int index)
{
    return SendMessageA(list, LB_GETSEL, index, 0) > 0;
}

void add_entry(HWND list, const std::string& text)
{
    SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void show_names(HWND dialog, const Names& available)
{
    for (const std::string& name : available)
        add_entry(GetDlgItem(dialog, IDC_PICK_AVAILABLE), name);
    for (const std::string& name : profile_names) {
        if (name.empty())
            break;
        add_entry(GetDlgItem(dialog, IDC_PICK_CHOSEN), name);
    }
}

void add_selected(HWND available, HWND chosen)
{
    constexpr LPARAM all_entries = -1;
    for (int index = 0; index < entry_count(available) && entry_count(chosen) < max_sessions; ++index) {
        if (is_selected(available, index))
            add_entry(chosen, entry_text(available, index));
    }
    SendMessageA(available, LB_SETSEL, FALSE, all_entries);
}

/// From the end, because a deletion moves the entries after it.
void remove_selected(HWND chosen)
{
    for (int index = entry_count(chosen) - 1; index >= 0; --index) {
        if (is_selected(chosen, index))
            SendMessageA(chosen, LB_DELETESTRING, index, 0);
    }
}

void on_command(HWND dialog, const Names&, int id)
{
    const HWND chosen = GetDlgItem(dialog, IDC_PICK_CHOSEN);
    if (id == IDC_PICK_ADD)
        add_selected(GetDlgItem(dialog, IDC_PICK_AVAILABLE), chosen);
    else if (id == IDC_PICK_REMOVE)
        remove_selected(chosen);
}

/// An empty list leaves the earlier choice standing.
bool take_chosen_names(HWND dialog, const Names&)
{
    const HWND chosen = GetDlgItem(dialog, IDC_PICK_CHOSEN);
    if (const int count = entry_count(chosen); count > 0) {
        for (int index = 0; index < max_sessions; ++index)
            profile_names[index] = index < count ? entry_text(chosen, index) : "";
    }
    return true;
}

constexpr DialogProc<const Names> ModelProfileDlgProc{show_names, take_chosen_names, on_command};

void pick_among(const Names& available, const DialogForm& form, HWND owner)
{
    run_modal(form, owner, ModelProfileDlgProc, available);
}

}  // namespace

void run_model_dialog(HWND owner)
{
    pick_among(offered_model_names(), {IDD_MODEL, HelpContext::Models}, owner);
}

void run_profile_dialog(HWND owner)
{
    Names available = stored_names(hk_sys_profiles);
    for (const std::string& name : stored_names(hk_user_profiles))
        available.push_back(name);
    pick_among(available, {IDD_PROFILE, HelpContext::Profiles}, owner);
}
