/*
 * Turns notifications from controls, the Enter key and dropped files into actions. OnCommand finds
 * the action in a table by control and notification, and calls it directly. Actions that need a
 * worker first ask RefuseIfBusy, because the session belongs to the worker while there is one;
 * StartRemote also demands a connection, and StartAbortable adds the abort button.
 */
#include "ftp/ui/win32/commands.h"

#include "common/handles.h"
#include "ftp/protocol/win32/connection.h"
#include "ftp/resources/control_ids.h"
#include "ftp/resources/string_ids.h"
#include "ftp/settings/win32/settings.h"
#include "ftp/ui/win32/controls.h"
#include "ftp/ui/win32/local_commands.h"
#include "ftp/ui/win32/local_pane.h"
#include "ftp/ui/win32/log.h"
#include "ftp/ui/win32/options_dialog.h"
#include "ftp/ui/win32/viewer.h"
#include "ftp/win32/program.h"
#include "ftp/workers/win32/connecting.h"
#include "ftp/workers/win32/interruption.h"
#include "ftp/workers/win32/remote_commands.h"
#include "ftp/workers/win32/transfers.h"
#include "ftp/workers/win32/trees.h"
#include "ftp/workers/win32/worker.h"

namespace vorp {
namespace {

constexpr const wchar_t* help_file = L"vorp.hlp";
// Given as the index, this makes DragQueryFileW return the number of files.
constexpr UINT count_dropped_files = 0xFFFFFFFF;

using Action = void (*)();

bool RequireConnection()
{
    if (!connection.connected)
        LogMessage(IDS_NOT_CONNECTED);
    return connection.connected;
}

void StartAbortable(std::function<void()> operation)
{
    StartWorker(std::move(operation));
    // Asked after the start, so the button is enabled only if there is a worker by then.
    EnableControl(IDC_ABORT, HasWorker());
}

// The operation is a template argument, so that each instance is a plain function without
// captures, as the command table needs.
template <Action operation>
void StartRemote()
{
    // RefuseIfBusy comes first, so that a refused command neither looks at the connection nor logs
    // that there is none.
    if (!RefuseIfBusy() && RequireConnection())
        StartAbortable(operation);
}

// Asks for no connection, as this is what makes one, and leaves the abort button alone.
void StartConnect()
{
    if (!RefuseIfBusy())
        StartWorker(ConnectThread);
}

// Unlike StartRemote, this does not ask for a connection, so RefreshThread can be started without
// one.
void StartRefresh()
{
    if (!RefuseIfBusy())
        StartAbortable(RefreshThread);
}

// Selected files go before selected directories.
bool WantsTrees(int directory_list, int file_list)
{
    // With nothing selected in either list this is false, so the worker for files is started and
    // has to cope with an empty selection.
    return HasSelection(directory_list) && !HasSelection(file_list);
}

void StartSend()
{
    (WantsTrees(IDC_LOCAL_DIRS, IDC_LOCAL_FILES) ? StartRemote<SendDirsThread> : StartRemote<SendFilesThread>)();
}

void StartReceive()
{
    (WantsTrees(IDC_REMOTE_DIRS, IDC_REMOTE_FILES) ? StartRemote<RecvDirsThread> : StartRemote<RecvFilesThread>)();
}

void OnSelectionCancelled()
{
    LogMessage(IDS_SELECTION_CANCELLED);
    StartRemote<RemoteCwdThread>();
}

template <int mask, Action apply>
void ApplyMaskIfModified()
{
    // The edit control sets this flag when the user types, so merely passing through the field
    // does not list the directory again.
    if (SendDlgItemMessageW(program.mainWindow, mask, EM_GETMODIFY, 0, 0))
        apply();
}

void ShowMode()
{
    ShowTransferType(program.mainWindow);
}

template <int radio_button>
void ChooseMode()
{
    // The lambda needs no capture, since the button is a template argument. ShowMode follows once
    // ChangeOptions has released the lock.
    ChangeOptions([](ProgramOptions& options) { options.transferType = TransferTypeOf(radio_button); });
    ShowMode();
}

void EditOptions()
{
    RunOptionsDialog();
    ShowMode();
}

void ShowLongDir()
{
    if (RequireConnection())
        StartViewer(program.listingFile);
}

void ShowHelp()
{
    WinHelpW(program.mainWindow, help_file, HELP_CONTENTS, 0);
}

struct Command {
    int id;
    Action action;
    int notification = BN_CLICKED;
};

// A pair of id and notification may stand here only once, as the first match wins; IDC_REMOTE_DIRS
// has two rows with different notifications. Rows without one get BN_CLICKED, which is 0. Menu
// commands send 0 as well, so such a row answers to both.
constexpr Command commands[]{
    {IDC_LOCAL_DIRS, LocalGoTo, LBN_DBLCLK},
    {IDC_LOCAL_FILES, StartSend, LBN_DBLCLK},
    {IDC_LOCAL_GOTO, LocalGoTo},
    {IDC_LOCAL_CREATE, LocalCreate},
    {IDC_LOCAL_REMOVE, LocalRemove},
    {IDC_LOCAL_VIEW, LocalView},
    {IDC_LOCAL_RENAME, LocalRename},
    {IDC_LOCAL_DELETE, LocalDelete},
    {IDC_LOCAL_MASK, ApplyMaskIfModified<IDC_LOCAL_MASK, DoLocalDirList>, EN_KILLFOCUS},
    {IDC_REMOTE_MASK, ApplyMaskIfModified<IDC_REMOTE_MASK, StartRefresh>, EN_KILLFOCUS},
    {IDC_REMOTE_DIRS, StartRemote<RemoteCwdThread>, LBN_DBLCLK},
    {IDC_REMOTE_DIRS, OnSelectionCancelled, LBN_SELCANCEL},
    {IDC_REMOTE_FILES, StartReceive, LBN_DBLCLK},
    {IDC_REMOTE_GOTO, StartRemote<RemoteCwdThread>},
    {IDC_REMOTE_CREATE, StartRemote<RemoteMkdirThread>},
    {IDC_REMOTE_REMOVE, StartRemote<RemoteRmdirThread>},
    {IDC_REMOTE_VIEW, StartRemote<ViewThread>},
    {IDC_REMOTE_RENAME, StartRemote<RemoteRenameThread>},
    {IDC_REMOTE_DELETE, StartRemote<RemoteDeleteThread>},
    {IDC_SEND, StartSend},
    {IDC_RECEIVE, StartReceive},
    {IDC_MODE_ASCII, ChooseMode<IDC_MODE_ASCII>},
    {IDC_MODE_BINARY, ChooseMode<IDC_MODE_BINARY>},
    {IDC_MODE_L8, ChooseMode<IDC_MODE_L8>},
    {IDM_SHOW_MODE, ShowMode},
    {IDC_CONNECT, StartConnect},
    {IDC_DISCONNECT, Disconnect},
    {IDC_ABORT, Abort},
    {IDC_LONG_DIR, ShowLongDir},
    {IDC_OPTIONS, EditOptions},
    {IDC_SHOW_HELP, ShowHelp},
    {IDC_EXIT, Exit},
};

Names DroppedPaths(HDROP drop)
{
    // Makes one empty path for each dropped file, to be filled below.
    Names paths(DragQueryFileW(drop, count_dropped_files, nullptr, 0));
    for (UINT index = 0; index < paths.size(); ++index) {
        std::wstring& path = paths[index];
        // Without a buffer the call returns the length without the terminator, but the next call
        // needs room for it: C:\a.txt gives 8, then 9. The string already has that extra place
        // behind its last character.
        path.resize(DragQueryFileW(drop, index, nullptr, 0));
        DragQueryFileW(drop, index, path.data(), static_cast<UINT>(path.size() + 1));
    }
    return paths;
}

}  // namespace

void OnCommand(int id, int notification)
{
    for (const Command& command : commands) {
        // A pair that is not in the table is ignored, such as a single click in a list of files.
        if (command.id == id && command.notification == notification)
            return command.action();
    }
}

void OnEnterKey(HWND control)
{
    // Enter lists again even if the mask is unchanged, unlike leaving the field, which asks
    // EM_GETMODIFY. In any other control it does nothing here.
    if (control == GetDlgItem(program.mainWindow, IDC_LOCAL_MASK))
        DoLocalDirList();
    else if (control == GetDlgItem(program.mainWindow, IDC_REMOTE_MASK))
        StartRefresh();
}

void OnDropFiles(HDROP drop)
{
    // Calls DragFinish on every way out, also when the drop is refused.
    const UniqueResource<HDROP, DragFinish> owner{drop};
    if (!RefuseIfBusy())
        StartAbortable([paths = DroppedPaths(drop)] { DropSendThread(paths); });
}

}  // namespace vorp
