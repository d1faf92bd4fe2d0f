#include "ftp/ui/win32/window_thread.h"

#include "ftp/protocol/win32/cancellation.h"
#include "ftp/win32/program.h"

#include <atomic>

namespace vorp {
namespace {

// Not passed in the message, which any program could forge.
std::atomic<const std::function<void()>*> pendingTask;

}  // namespace

void WithWindow(const std::function<void()>& task)
{
    if (CurrentThread() == Thread::Window)
        return task();
    if (WorkerStopped())
        return;
    pendingTask = &task;
    SendMessageW(program.mainWindow, WM_RUN_TASK, 0, 0);
}

void RunPendingTask()
{
    const auto* task = pendingTask.exchange(nullptr);
    if (task && !IsCancelled(Thread::Worker))
        (*task)();
}

}  // namespace vorp
