#include "ftp/ui/win32/dialogs.h"

#include "ftp/protocol/win32/cancellation.h"
#include "ftp/ui/win32/colours.h"
#include "ftp/win32/program.h"

#include <algorithm>

namespace vorp {

bool RunDialog(const wchar_t* name, HWND owner, DLGPROC procedure, LPARAM parameter)
{
    // A dialog that WM_QUIT ends has no result of its own, so it is not believed.
    return !WorkerStopped() && DialogBoxParamW(program.instance, name, owner, procedure, parameter) == TRUE &&
           !WorkerStopped() && IsWindow(owner);
}

INT_PTR HandleCommonDialogMessage(HWND dialog, UINT message, WPARAM wparam)
{
    switch (message) {
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        return GreyBackground(wparam);
    case WM_CLOSE:
        PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
        return TRUE;
    case WM_COMMAND:
        return LOWORD(wparam) == IDCANCEL && EndDialog(dialog, FALSE);
    default:
        return FALSE;
    }
}

INT_PTR AnswerWith(HWND dialog, LRESULT result)
{
    SetWindowLongPtrW(dialog, DWLP_MSGRESULT, result);
    return TRUE;
}

void CenterDialog(HWND dialog)
{
    RECT frame{};
    GetWindowRect(dialog, &frame);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;

    POINT centre{};
    if (!IsIconic(program.mainWindow)) {
        RECT client{};
        GetClientRect(program.mainWindow, &client);
        centre = {client.right / 2, client.bottom / 2};
        ClientToScreen(program.mainWindow, &centre);
    }
    MoveWindow(dialog, std::max<int>(centre.x - width / 2, 0), std::max<int>(centre.y - height / 2, 0), width, height,
               FALSE);
}

std::wstring ItemText(HWND dialog, int id, std::size_t longest)
{
    std::wstring text(longest + 1, L'\0');
    text.resize(GetDlgItemTextW(dialog, id, text.data(), static_cast<int>(text.size())));
    return text;
}

void SetItemText(HWND dialog, int id, const std::wstring& text)
{
    SetDlgItemTextW(dialog, id, text.c_str());
}

}  // namespace vorp
