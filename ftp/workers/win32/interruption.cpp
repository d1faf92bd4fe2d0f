/*
 * Ends operations and connections on the window thread. Before files and sockets are closed, the
 * worker that used them has been collected or stopped, so that two threads never work on them at
 * once. An Abort breaks off the transfer, waits for the server's reply and keeps the connection,
 * unless a login was under way or the control connection is lost. Disconnect and Exit go on to
 * QUIT, while a closing window just closes the sockets.
 */
#include "ftp/workers/win32/interruption.h"

#include "ftp/protocol/win32/connection.h"
#include "ftp/protocol/win32/control.h"
#include "ftp/protocol/win32/file_data.h"
#include "ftp/protocol/win32/login.h"
#include "ftp/protocol/win32/sockets.h"
#include "ftp/resources/control_ids.h"
#include "ftp/resources/string_ids.h"
#include "ftp/settings/win32/settings.h"
#include "ftp/ui/win32/controls.h"
#include "ftp/ui/win32/local_pane.h"
#include "ftp/ui/win32/log.h"
#include "ftp/ui/win32/window_thread.h"
#include "ftp/win32/program.h"
#include "ftp/workers/win32/remote_pane.h"
#include "ftp/workers/win32/summary.h"
#include "ftp/workers/win32/worker.h"

#include <utility>

namespace vorp {
namespace {

// Fifteen seconds, used both as the deadline for GetReply and as the period of the timer.
constexpr UINT abort_wait_ms = 15000;

// Needs no atomic: the timer's procedure is called as the window thread dispatches messages, and
// the same thread reads the flag.
bool abortExpired = false;

void CALLBACK AbortTimerProc(HWND window, UINT, UINT_PTR timer, DWORD)
{
    // A Windows timer repeats until it is killed, and this one is to fire once.
    KillTimer(window, timer);
    abortExpired = true;
}

// A reply that goes on past the wait is left unread, so that one Abort is enough whatever the server sends.
void WaitAbortReply()
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds{abort_wait_ms};
    GetReply(end);
    LogMessage(IDS_ABORT_REPLY, {connection.lastReplyCode});
    if (abortExpired || std::chrono::steady_clock::now() >= end) {
        LogMessage(IDS_ABORT_EXPIRED);
        LogMessage(IDS_ABORT_FAILED);
    }
}

// No ABOR is sent: the server notices that the data connection is gone, and ends the transfer with its own reply.
void AbortDataTransfer()
{
    CloseSocket(connection.dataSocket, Closing::Abortive);
    LogMessage(IDS_AWAITING_ABORT_REPLY);
    abortExpired = false;
    SetTimer(program.mainWindow, abort_timer, abort_wait_ms, AbortTimerProc);
    WaitAbortReply();
    // If the timer has fired it is gone already, and this call has no effect.
    KillTimer(program.mainWindow, abort_timer);
}

// Closes what a stopped worker has left open. Tells which kind of file was on its way.
OpenFiles EndTransfer()
{
    // Comes before the test of the socket, so that local files are closed even when no data
    // connection was open. The answer is then empty, and the callers list no pane again on its
    // account.
    const OpenFiles files = CloseTransferFiles();
    if (connection.dataSocket == INVALID_SOCKET)
        return {};
    AbortDataTransfer();
    return files;
}

void ForgetConnection()
{
    connection.controlLost = false;
    CloseSocket(connection.controlSocket);
    SetConnected(false);
    SetMainTitle(program_name);
    session.host.clear();
    SetControlText(IDC_REMOTE_HOST, session.host);
    // Comes last, when there is no connection any more and the listing just empties the pane.
    DoRemoteDirList();
}

void Quit()
{
    RecoverFromTimeout();
    connection.replyDue.reset();  // Whichever reply comes next will do.
    // Without a control socket nothing is sent, but the window is still reset. The reply to QUIT
    // is not looked at, as the connection is given up either way.
    if (connection.controlSocket != INVALID_SOCKET)
        FtpCommand(L"QUIT", ReplyDeadline());
    ForgetConnection();
}

// A time-out after the login keeps the connection and shows its host; one during the login leaves
// nothing worth keeping. WhileConnecting left `connecting` set, so it is cleared here.
void CleanUpAfterTimeout()
{
    connection.connecting = false;
    CloseTransferFiles();
    if (connection.connected)
        SetControlText(IDC_REMOTE_HOST, session.host);
    else
        ForgetConnection();
}

void AbortOperation()
{
    LogMessage(IDS_ABORTING);
    LogMessage(IDS_ABORT_WARNING);
    StopWorker();
    const OpenFiles interrupted = EndTransfer();

    // Reads and clears the flag in one step; left set, it would make the next Abort quit a
    // connection that has nothing to do with this login.
    if (std::exchange(connection.connecting, false)) {
        Quit();
        LogMessage(IDS_CONNECT_ABORTED);
    }
    else {
        LogMessage(IDS_OPERATION_ABORTED);
        LogLeftSummary();
        // The server may have kept part of the file that was being sent, so its directory is
        // listed again, unless the user has cancelled this as well.
        if (interrupted.sendFileOpen && !IsCancelled())
            DoRemoteDirList();
    }
    if (interrupted.receiveFileOpen)
        DoLocalDirList();
    // After Quit the flag is already cleared, so this serves the branch that meant to keep the
    // connection.
    if (connection.controlLost)
        ForgetConnection();
    EnableControl(IDC_ABORT, false);
}

void EndConnection()
{
    if (HasWorker()) {
        LogMessage(IDS_ABORTING_TO_CLOSE);
        StopWorker();
    }
    // A server that does not answer would otherwise keep the user waiting for the whole time-out.
    EnableControl(IDC_ABORT, true);
    const OpenFiles interrupted = EndTransfer();
    LogLeftSummary();
    connection.connecting = false;
    Quit();
    // An interrupted send needs no counterpart to this, since Quit has emptied the remote pane.
    if (interrupted.receiveFileOpen)
        DoLocalDirList();
    EnableControl(IDC_ABORT, false);
}

}  // namespace

void OnWorkerEnded(WPARAM number)
{
    // The message may have waited in the queue while its worker was stopped and another begun;
    // acting on it would collect the wrong one.
    if (!IsCurrentWorker(number))
        return;
    CollectWorker();
    if (IsCancelled(Thread::Worker))
        RunOnWindowThread([] {
            CleanUpAfterTimeout();
            LogLeftSummary();
        });
    else if (connection.controlLost)
        ForgetConnection();
    EnableControl(IDC_ABORT, false);
}

void Abort()
{
    if (!DeferDuringExchange(WM_COMMAND, IDC_ABORT) && HasWorker())
        RunOnWindowThread(AbortOperation);
}

void Disconnect()
{
    if (!DeferDuringExchange(WM_COMMAND, IDC_DISCONNECT))
        RunOnWindowThread(EndConnection);
}

void Exit()
{
    if (DeferDuringExchange(WM_COMMAND, IDC_EXIT))
        return;
    // Takes leave of the server before the window closes, because the closing itself sends it
    // nothing.
    RunOnWindowThread(EndConnection);
    SendMessageW(program.mainWindow, WM_CLOSE, 0, 0);
}

void AbandonConnection()
{
    RunOnWindowThread([] {
        if (HasWorker()) {
            LogMessage(IDS_KILLING_THREAD);
            StopWorker();
        }
        // EndTransfer is not used here, as it could hold up the closing window for the whole wait
        // for a reply.
        CloseTransferFiles();
        CloseSocket(connection.dataSocket, Closing::Abortive);
        CloseSocket(connection.controlSocket);
    });
}

}  // namespace vorp
