#include "ftp/ui/win32/gateway_dialog.h"

#include "common/check_boxes.h"
#include "ftp/resources/control_ids.h"
#include "ftp/settings/win32/profiles.h"
#include "ftp/settings/win32/settings.h"
#include "ftp/ui/win32/dialogs.h"

namespace vorp {
namespace {

void ShowGateway(HWND dialog)
{
    LoadGateway();
    SetItemText(dialog, IDC_HOST, session.gatewayHost);
    SetItemText(dialog, IDC_USER, session.gatewayUserId);
    SetItemText(dialog, IDC_PASSWORD, session.gatewayPassword);
    set_checked(dialog, IDC_SAVE_PASSWORD, session.savePassword);
}

void AcceptGateway(HWND dialog)
{
    session.gatewayHost = ItemText(dialog, IDC_HOST, longest_profile_text);
    session.gatewayUserId = ItemText(dialog, IDC_USER, longest_profile_text);
    session.gatewayPassword = ItemText(dialog, IDC_PASSWORD, longest_profile_text);
    SaveGateway(is_checked(dialog, IDC_SAVE_PASSWORD));
    EndDialog(dialog, TRUE);
}

}  // namespace

extern "C" INT_PTR CALLBACK NQ_GateMsgProc(HWND dialog, UINT message, WPARAM wparam, LPARAM)
{
    if (message == WM_INITDIALOG)
        ShowGateway(dialog);
    else if (message == WM_COMMAND && LOWORD(wparam) == IDOK)
        AcceptGateway(dialog);
    else
        return HandleCommonDialogMessage(dialog, message, wparam);
    return TRUE;
}

void RunGatewayDialog(HWND owner)
{
    RunDialog(L"DLG_GATEWAY", owner, NQ_GateMsgProc);
}

}  // namespace vorp
