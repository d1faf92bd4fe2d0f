#include "ftp/workers/win32/worker.h"

#include "common/handles.h"
#include "ftp/protocol/win32/cancellation.h"
#include "ftp/protocol/win32/connection.h"
#include "ftp/protocol/win32/file_data.h"
#include "ftp/resources/string_ids.h"
#include "ftp/ui/win32/controls.h"
#include "ftp/ui/win32/local_pane.h"
#include "ftp/ui/win32/log.h"
#include "ftp/ui/win32/window_thread.h"
#include "ftp/win32/program.h"

#include <process.h>

#include <utility>
#include <vector>

namespace vorp {
namespace {

constexpr UINT progress_interval_ms = 50;

struct WorkerState {
    UniqueHandle workerThread;
    unsigned threadId = 0;
    WPARAM number = 0;  // Counts the workers.
    std::function<void()> operation;
};

struct WindowExchange {
    bool running = false;
    std::vector<std::pair<UINT, WPARAM>> deferred;
};

WorkerState worker;
WindowExchange windowExchange;

unsigned __stdcall RunWorker(void*)
{
    // This gives the thread a message queue, so that StopWorker's WM_QUIT reaches any dialog that it opens later.
    MSG message;
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);

    worker.operation();
    PostMessageW(program.mainWindow, WM_WORKER_ENDED, worker.number, 0);
    return 0;
}

// The worker may be sending the window a message, and cannot return before that is answered.
void WaitForWorker()
{
    const HANDLE thread = worker.workerThread.get();
    while (MsgWaitForMultipleObjects(1, &thread, FALSE, INFINITE, QS_SENDMESSAGE) == WAIT_OBJECT_0 + 1) {
        MSG message;
        PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
}

void CALLBACK ProgressTimerProc(HWND, UINT, UINT_PTR, DWORD)
{
    ShowLog();
    ShowCounters();
}

}  // namespace

bool IsBusy()
{
    return HasWorker() || windowExchange.running;
}

bool RefuseIfBusy()
{
    if (IsBusy())
        LogMessage(IDS_BUSY);
    return IsBusy();
}

void StartWorker(std::function<void()> operation)
{
    SetCancelled(Thread::Worker, false);
    transferDirectory = CurrentLocalDirectory();
    ForgetFilesWritten();
    ++worker.number;
    worker.operation = std::move(operation);
    worker.workerThread.reset(
        reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, RunWorker, nullptr, 0, &worker.threadId)));
    if (HasWorker())
        SetTimer(program.mainWindow, progress_timer, progress_interval_ms, ProgressTimerProc);
    else
        LogError(L"create thread", GetLastError());
}

bool HasWorker()
{
    return worker.workerThread != nullptr;
}

bool IsCurrentWorker(WPARAM number)
{
    return HasWorker() && number == worker.number;
}

void CollectWorker()
{
    WaitForWorker();
    worker.workerThread.reset();
    worker.operation = nullptr;

    KillTimer(program.mainWindow, progress_timer);
    ShowLog();
    ShowCounters();
    ShowPanes();
}

void StopWorker()
{
    SetCancelled(Thread::Worker, true);
    PostThreadMessageW(worker.threadId, WM_QUIT, 0, 0);
    CollectWorker();
    connection.repliesOverdue = true;
}

void RunOnWindowThread(const std::function<void()>& exchange)
{
    windowExchange.running = true;
    exchange();
    SetCancelled(Thread::Window, false);
    for (const auto& [message, wparam] : std::exchange(windowExchange, {}).deferred)
        PostMessageW(program.mainWindow, message, wparam, 0);
}

bool DeferDuringExchange(UINT message, WPARAM wparam)
{
    if (windowExchange.running) {
        SetCancelled(Thread::Window, true);
        windowExchange.deferred.emplace_back(message, wparam);
    }
    return windowExchange.running;
}

void RecoverFromTimeout()
{
    SetCancelled(Thread::Window, !windowExchange.deferred.empty());
}

}  // namespace vorp
