#include "emulator/shell/dialogs/win32/store_dialogs.h"

#include "emulator/resources/resource_ids.h"
#include "emulator/shell/dialogs/win32/controls.h"
#include "emulator/shell/dialogs/win32/modal_dialog.h"
#include "emulator/shell/win32/error_box.h"
#include "emulator/shell/win32/profile_store.h"

namespace {

struct StoreDialog {
    ProfileCommand command;
    lu* session;
    std::string offered_name{};
    LSTATUS status = ERROR_SUCCESS;
};

HKEY chosen_key(HWND dialog)
{
    if (is_checked(dialog, IDC_STORED_SYSTEM_PROFILE))
        return hk_sys_profiles;
    return is_checked(dialog, IDC_STORED_USER_PROFILE) ? hk_user_profiles : hk_sessions;
}

void add_name(HWND dialog, const std::string& name)
{
    SendDlgItemMessageA(dialog, IDC_STORED_NAME, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
}

void list_chosen_key(HWND dialog)
{
    SendDlgItemMessageA(dialog, IDC_STORED_NAME, CB_RESETCONTENT, 0, 0);
    for (const std::string& name : stored_names(chosen_key(dialog)))
        add_name(dialog, name);
}

void show_first_listing(HWND dialog, StoreDialog& state)
{
    const bool user_has_profiles = !stored_names(hk_user_profiles).empty();
    // Unlike checking just the one, this takes the other radio buttons out of the Tab order.
    CheckRadioButton(dialog, IDC_STORED_SYSTEM_PROFILE, IDC_STORED_USER_SESSION,
                     user_has_profiles ? IDC_STORED_USER_PROFILE : IDC_STORED_SYSTEM_PROFILE);
    SendDlgItemMessageA(dialog, IDC_STORED_NAME, CB_LIMITTEXT, longest_stored_name, 0);
    list_chosen_key(dialog);
    if (state.offered_name.empty())
        select_combo_entry(dialog, IDC_STORED_NAME, 0);
    else
        add_name(dialog, state.offered_name);
}

void on_command(HWND dialog, StoreDialog&, int id)
{
    if (id == IDC_STORED_LIST) {
        list_chosen_key(dialog);
        select_combo_entry(dialog, IDC_STORED_NAME, 0);
    }
}

/// After a store or delete that was refused the dialog stays open, for the operator to try another place or name.
bool act_on_chosen_name(HWND dialog, StoreDialog& state)
{
    const std::string name = control_text(dialog, IDC_STORED_NAME).substr(0, longest_stored_name);
    if (name.empty()) {
        dialog_error_box(dialog, "Selection required to LIST");
        return false;
    }
    state.status = profile_action(state.command, chosen_key(dialog), state.session, name);
    if (state.status == ERROR_SUCCESS || state.command == ProfileCommand::Recall)
        return true;
    const UINT failure = state.command == ProfileCommand::Store ? IDS_SAVE_FAILED : IDS_DELETE_FAILED;
    dialog_error_box(dialog, resource_string(failure) + name + "\n" + system_text(state.status));
    return false;
}

constexpr DialogProc<StoreDialog> SaveRecallDlgProc{show_first_listing, act_on_chosen_name, on_command};

bool run_store_dialog(const DialogForm& form, HWND owner, StoreDialog state)
{
    return run_modal(form, owner, SaveRecallDlgProc, state) && state.status == ERROR_SUCCESS;
}

}  // namespace

void run_save_dialog(HWND owner, lu* session, const std::string& offered_name)
{
    run_store_dialog({IDD_SAVE, HelpContext::Save}, owner,
                     {ProfileCommand::Store, session, offered_name.substr(0, longest_stored_name)});
}

bool run_recall_dialog(HWND owner, lu* session)
{
    return run_store_dialog({IDD_RECALL, HelpContext::Recall}, owner, {ProfileCommand::Recall, session});
}

void run_delete_dialog(HWND owner, lu* session)
{
    run_store_dialog({IDD_DELETE, HelpContext::Delete}, owner, {ProfileCommand::Delete, session});
}
