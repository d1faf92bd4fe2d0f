#include "ftp/ui/win32/controls.h"

#include "common/check_boxes.h"
#include "ftp/protocol/win32/cancellation.h"
#include "ftp/protocol/win32/connection.h"
#include "ftp/protocol/win32/file_data.h"
#include "ftp/resources/control_ids.h"
#include "ftp/settings/win32/settings.h"
#include "ftp/ui/win32/dialogs.h"
#include "ftp/ui/win32/layout.h"
#include "ftp/ui/win32/window_thread.h"
#include "ftp/win32/program.h"

#include <utility>

namespace vorp {
namespace {

constexpr std::size_t longest_mask = 119;

constexpr int pane_lists[]{IDC_LOCAL_DIRS, IDC_LOCAL_FILES, IDC_REMOTE_DIRS, IDC_REMOTE_FILES};
constexpr int pane_controls[]{IDC_LOCAL_GOTO,  IDC_LOCAL_CREATE, IDC_LOCAL_REMOVE, IDC_LOCAL_MASK,
                              IDC_REMOTE_MASK, IDC_LOCAL_VIEW,   IDC_LOCAL_RENAME, IDC_LOCAL_DELETE};

// In the order of their radio buttons, from IDC_MODE_ASCII on.
constexpr TransferType transfer_types[]{TransferType::Ascii, TransferType::Binary, TransferType::Local8};

void SetPanesAvailable(bool available)
{
    WithWindow([available] {
        for (const int id : pane_lists)
            ShowWindow(GetDlgItem(program.mainWindow, id), available ? SW_SHOWNA : SW_HIDE);
        for (const int id : pane_controls)
            EnableControl(id, available);
    });
}

std::wstring GetMask(int id)
{
    std::wstring mask;
    WithWindow([&] { mask = ItemText(program.mainWindow, id, longest_mask); });
    return mask;
}

// Setting the same text again would make it flicker.
void ShowCount(HWND counter, std::int64_t count, std::int64_t& shown)
{
    if (std::exchange(shown, count) != count)
        SetWindowTextW(counter, count == 0 ? L"" : std::to_wstring(count).c_str());
}

}  // namespace

void EnableControl(int id, bool enabled)
{
    WithWindow([=] { EnableWindow(GetDlgItem(program.mainWindow, id), enabled); });
}

void SetControlText(int id, const std::wstring& text)
{
    WithWindow([&] { SetItemText(program.mainWindow, id, text); });
}

void SetMainTitle(const std::wstring& title)
{
    WithWindow([&] { SetWindowTextW(program.mainWindow, title.c_str()); });
}

std::wstring GetLocalMask()
{
    return GetMask(IDC_LOCAL_MASK);
}

std::wstring GetRemoteMask()
{
    return GetMask(IDC_REMOTE_MASK);
}

void MarkMaskApplied(int id)
{
    WithWindow([id] { SendDlgItemMessageW(program.mainWindow, id, EM_SETMODIFY, FALSE, 0); });
}

void HidePanes()
{
    SetPanesAvailable(false);
}

void ShowPanes()
{
    SetPanesAvailable(true);
}

void RingBell(UINT sound)
{
    if (CurrentOptions().bell && !WorkerStopped())
        MessageBeep(sound);
}

void SetStatusLines(const std::wstring& upper, const std::wstring& lower)
{
    SetWindowTextW(statusControls.upperLine, upper.c_str());
    SetWindowTextW(statusControls.lowerLine, lower.c_str());
}

void ShowCounters()
{
    static std::int64_t shown_sent, shown_received;
    ShowCount(statusControls.sendCounter, bytesSent, shown_sent);
    ShowCount(statusControls.receiveCounter, bytesReceived, shown_received);
}

bool ShowBusyCursor()
{
    if (connection.commandsInProgress == 0)
        return false;
    SetCursor(LoadCursorW(nullptr, IDC_APPSTARTING));
    return true;
}

void ShowTransferType(HWND window)
{
    const TransferType type = CurrentOptions().transferType;
    for (int id = IDC_MODE_ASCII; id <= IDC_MODE_L8; ++id)
        set_checked(window, id, TransferTypeOf(id) == type);
}

TransferType TransferTypeOf(int id)
{
    return transfer_types[id - IDC_MODE_ASCII];
}

}  // namespace vorp
