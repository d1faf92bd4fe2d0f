// The New dialog, from which the operator reaches all other settings dialogs and opens further sessions.
#include "emulator/engine/session/trace.h"
#include "emulator/resources/resource_ids.h"
#include "emulator/shell/dialogs/win32/controls.h"
#include "emulator/shell/dialogs/win32/dialogs.h"
#include "emulator/shell/dialogs/win32/modal_dialog.h"
#include "emulator/shell/dialogs/win32/pick_dialogs.h"
#include "emulator/shell/dialogs/win32/settings_dialogs.h"
#include "emulator/shell/dialogs/win32/store_dialogs.h"
#include "emulator/shell/names.h"
#include "emulator/shell/win32/error_box.h"
#include "emulator/shell/win32/open_session.h"
#include "emulator/shell/win32/profile_resolution.h"

namespace {

struct SettingsButton {
    int id;
    bool (*run_dialog)(HWND owner, lu* session);
};

constexpr SettingsButton settings_buttons[] = {
    {IDC_NEW_ICON, run_icon_dialog},   {IDC_NEW_CURSOR, run_cursor_dialog},     {IDC_NEW_WINDOW, run_window_dialog},
    {IDC_NEW_COLOR, run_color_dialog}, {IDC_NEW_MAPPING, run_mapping_dialog},   {IDC_NEW_COMM, run_comm_dialog},
    {IDC_NEW_FONT, run_font_dialog},   {IDC_NEW_KEYBOARD, run_keyboard_dialog}, {IDC_NEW_CARET, run_caret_dialog},
};

/// Selects the first model whose name begins with the record's; none, when there is no such model.
void show_record(HWND dialog, const profile& record)
{
    constexpr WPARAM from_the_top = -1;
    const LRESULT model = SendDlgItemMessageA(dialog, IDC_NEW_MODEL_LIST, CB_FINDSTRING, from_the_top,
                                              reinterpret_cast<LPARAM>(record.model.c_str()));
    select_combo_entry(dialog, IDC_NEW_MODEL_LIST, static_cast<int>(model));
    show_text_field(dialog, IDC_NEW_NAME, record.name);
    set_checked(dialog, IDC_NEW_EXTENDED, record.extended);
    set_checked(dialog, IDC_NEW_MONOCHROME, record.monochrome);
}

void read_terminal_fields(HWND dialog, profile& record)
{
    if (combo_selection(dialog, IDC_NEW_MODEL_LIST) != CB_ERR)
        record.model = control_text(dialog, IDC_NEW_MODEL_LIST);
    record.monochrome = is_checked(dialog, IDC_NEW_MONOCHROME);
    record.extended = is_checked(dialog, IDC_NEW_EXTENDED) && !record.monochrome;
}

void on_init(HWND dialog, lu& session)
{
    session.work_profile = session.profile;
    for (const std::string& name : offered_model_names())
        add_combo_entry(dialog, IDC_NEW_MODEL_LIST, name.c_str());
    show_record(dialog, session.work_profile);
    if (combo_selection(dialog, IDC_NEW_MODEL_LIST) == CB_ERR)
        select_combo_entry(dialog, IDC_NEW_MODEL_LIST, 0);
}

bool on_ok(HWND dialog, lu& session)
{
    read_terminal_fields(dialog, session.work_profile);
    session.work_profile.name = control_text(dialog, IDC_NEW_NAME);
    return true;
}

void on_command(HWND dialog, lu& session, int id)
{
    switch (id) {
    case IDC_NEW_CHOOSE_MODELS:
        run_model_dialog(dialog);
        break;
    case IDC_NEW_CHOOSE_PROFILES:
        run_profile_dialog(dialog);
        break;
    case IDC_NEW_SAVE:
        read_terminal_fields(dialog, session.work_profile);
        run_save_dialog(dialog, &session, control_text(dialog, IDC_NEW_NAME));
        break;
    case IDC_NEW_RECALL:
        if (run_recall_dialog(dialog, &session))
            show_record(dialog, session.work_profile);
        break;
    case IDC_NEW_DELETE:
        run_delete_dialog(dialog, &session);
        break;
    default:
        if (const auto button = std::ranges::find(settings_buttons, id, &SettingsButton::id);
            button != std::end(settings_buttons))
            button->run_dialog(dialog, &session);
    }
}

constexpr DialogProc<lu> NewDlgProc{on_init, on_ok, on_command};

void open_session_like(const lu* existing, const std::string& name)
{
    lu* const session = init_3179(existing, name);
    if (!session)
        diagnostic("NewDlgProc: unable to create additional session\n");
    else if (!connect_and_show(session))
        error_box(0, IDS_ADDITIONAL_SESSIONS_FAILED, false);
}

/// One for each model or profile that was picked; without any, just one.
void open_picked_sessions(const lu* existing)
{
    std::string name = take_profile_name();
    do {
        if (std::ranges::find(lu_table, nullptr, &std::unique_ptr<lu>::get) == lu_table.end()) {
            diagnostic("All session slots are full\n");
            return;
        }
        open_session_like(existing, name);
        name = take_profile_name();
    } while (!name.empty());
}

}  // namespace

bool edit_work_profile(lu* session)
{
    return run_modal({IDD_NEW, HelpContext::New}, session->hwnd, NewDlgProc, *session);
}

void run_new_dialog(lu* session)
{
    // Only now that the dialog is gone: its end activates its owner, which would cover the new windows.
    if (edit_work_profile(session))
        open_picked_sessions(session);
}
