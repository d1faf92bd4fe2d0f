#include "emulator/shell/dialogs/win32/transfer_dialog.h"

#include "emulator/engine/platform.h"
#include "emulator/engine/session/session.h"
#include "emulator/engine/transfer/actions.h"
#include "emulator/resources/resource_ids.h"
#include "emulator/shell/dialogs/win32/controls.h"
#include "emulator/shell/win32/window_layout.h"

#include <chrono>

namespace {

constexpr std::size_t name_limit = 255;
constexpr std::size_t password_limit = 31;
constexpr std::size_t number_limit = 15;

struct TextField {
    int id;
    std::string TransferChoices::*text;
    std::size_t limit;
};

constexpr TextField text_fields[] = {
    {IDC_TRANSFER_LOCAL_FILE, &TransferChoices::local_file, name_limit},
    {IDC_TRANSFER_HOST_DATA_SET, &TransferChoices::dataset, name_limit},
    {IDC_TRANSFER_PASSWORD, &TransferChoices::password, password_limit},
    {IDC_TRANSFER_MAP_FILE, &TransferChoices::map_name, name_limit},
    {IDC_TRANSFER_HOST_PARAMETERS, &TransferChoices::host_params, name_limit},
    {IDC_TRANSFER_RECORD_LENGTH, &TransferChoices::lrecl_text, number_limit},
    {IDC_TRANSFER_BLOCK_SIZE, &TransferChoices::blksize_text, number_limit},
    {IDC_TRANSFER_DATA_SET_SIZE, &TransferChoices::size_text, number_limit},
    {IDC_TRANSFER_DATA_SET_INCREMENT, &TransferChoices::incr_text, number_limit},
};

/// Calls `visit` with each drop-down list's id, its entries and the option that it shows.
template <typename Visitor>
void for_each_list(TransferOptions& options, Visitor visit)
{
    visit(IDC_TRANSFER_DIRECTION, std::array{"GET", "PUT"}, options.direction);
    visit(IDC_TRANSFER_FILE_TYPE, std::array{"BINARY", "ASCII"}, options.file_type);
    visit(IDC_TRANSFER_LINE_CONTROL, std::array{"LF", "CR/LF"}, options.line_control);
    visit(IDC_TRANSFER_HOST_APP, std::array{"TSO", "CICS", "CMS"}, options.host);
    visit(IDC_TRANSFER_RECORD_FORMAT, std::array{"DEFAULT", "FIXED", "VARIABLE", "UNDEFINED"}, options.recfm);
    visit(IDC_TRANSFER_DISK_UNITS, std::array{"BLOCKS", "CYLINDERS", "TRACKS"}, options.units);
    visit(IDC_TRANSFER_POSITION, std::array{"OVERWRITE", "APPEND"}, options.position);
}

void ft_dialog_init(lu* session, HWND dialog)
{
    TransferChoices choices;
    static_cast<TransferOptions&>(choices) = session->ftcb.options;
    choices.map_name = map_name(session->ftcb);

    for_each_list(choices, [dialog](int id, const auto& entries, auto option) {
        fill_combo(dialog, id, entries, byte_of(option));
    });
    for (const TextField& field : text_fields) {
        limit_control_text(dialog, field.id, field.limit);
        set_control_text(dialog, field.id, choices.*field.text);
    }
    // How the last transfer went, or how far the one in progress has come, for a dialog that was closed meanwhile.
    set_control_text(dialog, IDC_TRANSFER_STATUS, session->ftcb.status);
}

TransferChoices read_choices(HWND dialog)
{
    TransferChoices choices;
    for_each_list(choices, [dialog]<typename Option>(int id, const auto&, Option& option) {
        option = static_cast<Option>(std::max(combo_selection(dialog, id), 0));
    });
    for (const TextField& field : text_fields)
        choices.*field.text = control_text(dialog, field.id).substr(0, field.limit);
    return choices;
}

/// The list also notifies us when the focus passes through it, which must not undo a map name that has been typed.
void follow_direction(lu* session, HWND dialog)
{
    const Direction direction = read_choices(dialog).direction;
    if (direction == session->ftcb.options.direction)
        return;
    session->ftcb.options.direction = direction;
    set_control_text(dialog, IDC_TRANSFER_MAP_FILE, map_name(session->ftcb));
}

void on_init_dialog(lu* session, HWND dialog)
{
    center_dialog(dialog, session->hwnd);
    ft_dialog_init(session, dialog);
    session->ft_hwnd = dialog;
}

void on_command(HWND dialog, int id)
{
    lu* session = find_session([dialog](const lu& candidate) { return candidate.ft_hwnd == dialog; });
    if (!session)
        return;

    switch (id) {
    case IDOK:
        if (const auto error = ft_start_transfer(session, read_choices(dialog)))
            dialog_error_box(dialog, *error);
        break;
    case IDCANCEL:
        ft_dialog_cancel(session);
        session->ft_hwnd = nullptr;
        DestroyWindow(dialog);
        break;
    case IDC_TRANSFER_ABORT:
        ft_dialog_abort(session);
        break;
    case IDC_TRANSFER_DIRECTION:
        follow_direction(session, dialog);
        break;
    case IDC_HELP_BUTTON:
        show_help_context(dialog, HelpContext::Transfer);
        break;
    }
}

INT_PTR CALLBACK transfer_dlg_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_INITDIALOG:
        on_init_dialog(reinterpret_cast<lu*>(lparam), dialog);
        return TRUE;
    case WM_COMMAND:
        on_command(dialog, LOWORD(wparam));
        return TRUE;
    default:
        return FALSE;
    }
}

}  // namespace

void open_transfer_dialog(lu* session)
{
    if (!session->ft_hwnd)
        CreateDialogParamA(res_inst, IDD_TRANSFER, session->hwnd, transfer_dlg_proc, reinterpret_cast<LPARAM>(session));
}

void show_transfer_status(lu* session, std::string_view)
{
    // The text is the transfer's own, which the field shows whenever it comes to.
    session->ft_status_waiting = true;
    show_waiting_transfer_status(session);
}

void show_waiting_transfer_status(lu* session)
{
    // A host sends a block every millisecond or so, and a field that takes a new text is drawn again, which under Wine
    // costs about as much as answering the block. Nobody reads a thousand texts a second: the field takes the latest
    // at most this often, and one that came meanwhile waits for the main loop's next turn past that time.
    constexpr std::chrono::milliseconds shortest_showing{40};
    if (!session->ft_status_waiting || !session->ft_hwnd || session->closed)
        return;
    const auto now = std::chrono::steady_clock::now();
    if (now - session->ft_status_shown < shortest_showing)
        return;
    session->ft_status_waiting = false;
    session->ft_status_shown = now;
    set_control_text(session->ft_hwnd, IDC_TRANSFER_STATUS, session->ftcb.status);
}

void tell_transfer_cut_short(std::string_view text)
{
    // No owner: the session's window has gone. Task-modal, so that the other sessions wait as for any error box.
    MessageBoxA(nullptr, std::string{text}.c_str(), nullptr, MB_OK | MB_ICONERROR | MB_TASKMODAL | MB_SETFOREGROUND);
}
