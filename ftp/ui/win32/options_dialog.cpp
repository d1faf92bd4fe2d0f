#include "ftp/ui/win32/options_dialog.h"

#include "common/check_boxes.h"
#include "ftp/resources/control_ids.h"
#include "ftp/settings/win32/settings.h"
#include "ftp/ui/win32/controls.h"
#include "ftp/ui/win32/dialogs.h"
#include "ftp/win32/program.h"

namespace vorp {
namespace {

constexpr std::size_t longest_typed_viewer = 69;

struct CheckBox {
    int id;
    bool ProgramOptions::*option;
};

constexpr CheckBox check_boxes[]{
    {IDC_VERBOSE, &ProgramOptions::verbose},
    {IDC_BELL, &ProgramOptions::bell},
    {IDC_PROMPT, &ProgramOptions::prompt},
    {IDC_RECEIVE_UNIQUE, &ProgramOptions::receiveUnique},
};

void ShowOptions(HWND dialog)
{
    const ProgramOptions options = CurrentOptions();
    SetItemText(dialog, IDC_VIEWER, options.viewer);
    SetItemText(dialog, IDC_MAIL_ADDRESS, options.mailAddress);
    set_checked(dialog, IDC_AUTO_CONNECT, options.autoStart != 0);
    for (const CheckBox& box : check_boxes)
        set_checked(dialog, box.id, options.*box.option);
    ShowTransferType(dialog);
}

void AcceptOptions(HWND dialog)
{
    ProgramOptions chosen;
    chosen.viewer = ItemText(dialog, IDC_VIEWER, longest_typed_viewer);
    chosen.mailAddress = ItemText(dialog, IDC_MAIL_ADDRESS, longest_mail_address);
    chosen.autoStart = is_checked(dialog, IDC_AUTO_CONNECT);
    for (const CheckBox& box : check_boxes)
        chosen.*box.option = is_checked(dialog, box.id);
    for (int id = IDC_MODE_ASCII; id <= IDC_MODE_L8; ++id) {
        if (is_checked(dialog, id))
            chosen.transferType = TransferTypeOf(id);
    }
    ChangeOptions([&](ProgramOptions& options) { options = chosen; });
    EndDialog(dialog, TRUE);
}

}  // namespace

extern "C" INT_PTR CALLBACK NQ_StatMsgProc(HWND dialog, UINT message, WPARAM wparam, LPARAM)
{
    if (message == WM_INITDIALOG)
        ShowOptions(dialog);
    else if (message == WM_COMMAND && LOWORD(wparam) == IDOK)
        AcceptOptions(dialog);
    else if (message == WM_SETCURSOR)
        return ShowBusyCursor() && AnswerWith(dialog, TRUE);
    else
        return HandleCommonDialogMessage(dialog, message, wparam);
    return TRUE;
}

void RunOptionsDialog()
{
    RunDialog(L"DLG_STATUS", program.mainWindow, NQ_StatMsgProc);
}

}  // namespace vorp
