/*
 * Holds the two workers that log in: one with what the user enters in the host dialog, the other
 * anonymously for a file named on the command line. Both fill in `session` first, since
 * ConnectWithRetries is handed little more than the host. Both log in under WhileConnecting, so
 * that the window thread can tell a stopped login from another stopped operation. Afterwards they
 * show the host, and list the remote directory unless a completed fetch closes the program.
 */
#include "ftp/workers/win32/connecting.h"

#include "ftp/protocol/win32/cancellation.h"
#include "ftp/protocol/win32/connection.h"
#include "ftp/protocol/win32/control.h"
#include "ftp/protocol/win32/data_connection.h"
#include "ftp/protocol/win32/login.h"
#include "ftp/resources/control_ids.h"
#include "ftp/resources/string_ids.h"
#include "ftp/settings/scramble.h"
#include "ftp/settings/win32/settings.h"
#include "ftp/text.h"
#include "ftp/ui/win32/controls.h"
#include "ftp/ui/win32/host_dialog.h"
#include "ftp/ui/win32/log.h"
#include "ftp/win32/program.h"
#include "ftp/workers/win32/remote_pane.h"
#include "ftp/workers/win32/transfers.h"
#include "ftp/workers/win32/worker.h"

namespace vorp {
namespace {

// A worker that is stopped leaves `connecting` set, which tells the window that there is a login to undo.
void WhileConnecting(const std::function<void()>& work)
{
    connection.connecting = true;
    work();
    connection.connecting = WorkerStopped();
}

void ConnectAsChosen()
{
    EnableControl(IDC_CONNECT, false);
    session.useGateway = false;
    if (RunHostDialog()) {
        EnableControl(IDC_ABORT, true);
        ConnectWithRetries(session.host);
    }

    // Reached after a cancelled dialog as well as a failed login. The emptied host is what
    // ConnectThread then shows.
    if (!connection.connected) {
        session.host.clear();
        SetConnected(false);
    }
    else if (!session.initialDir.empty()) {
        DoCwd(session.initialDir);
    }
    // Without a connection this merely empties the pane.
    DoRemoteDirList();
}

bool FetchRemoteFile(const std::wstring& path)
{
    const std::optional<LocalNames> names = ChooseLocalNames(std::wstring{BehindLast(path, L"/")});
    if (!names)
        return false;
    LogMessage(IDS_FETCHING, {path, names->longName.name});
    return RetrieveFile(L"RETR " + path, names->longName.name, names->shortName.name, CurrentOptions().transferType) ==
           Reply::Complete;
}

void CmdLineFetchThread(const FetchRequest& request)
{
    EnableControl(IDC_ABORT, true);
    LogMessage(IDS_REMOTE_HOST, {request.host});
    session.host = request.host;
    session.useGateway = false;
    session.userId = anonymous_user;
    session.password = CurrentOptions().mailAddress;
    // Here the login alone counts as connecting. An Abort while the file arrives therefore ends
    // the transfer but does not quit, whereas one during the listing in ConnectAsChosen still
    // undoes the login.
    WhileConnecting([] { ConnectWithRetries(session.host); });
    SetControlText(IDC_REMOTE_HOST, session.host);

    // Posted, so that this worker can return instead of waiting for a window that stops workers as
    // it closes.
    if (connection.connected && FetchRemoteFile(request.path))
        PostMessageW(program.mainWindow, WM_CLOSE, 0, 0);
    else
        DoRemoteDirList();
}

}  // namespace

void ConnectThread()
{
    if (connection.controlSocket == INVALID_SOCKET)
        WhileConnecting(ConnectAsChosen);
    else
        ShowProgress(IDS_ALREADY_CONNECTED);
    SetControlText(IDC_REMOTE_HOST, session.host);
}

void StartCmdLineFetch(const FetchRequest& request)
{
    // The lambda holds a copy, because the caller's request may be gone while the worker still
    // runs.
    StartWorker([request] { CmdLineFetchThread(request); });
}

}  // namespace vorp
