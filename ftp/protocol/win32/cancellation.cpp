/*
 * Keeps a cancelled flag for the window thread and one for the worker, and runs the waits that
 * obey them. WaitUntil polls in short slices, asking MayContinue before each. A passed deadline
 * does not leave the loop directly: BlockTimerProc sets the caller's flag, and the next
 * MayContinue ends the wait. The flag then stays set until SetCancelled is called with false.
 */
#include "ftp/protocol/win32/cancellation.h"

#include "ftp/protocol/win32/connection.h"
#include "ftp/resources/string_ids.h"
#include "ftp/settings/win32/settings.h"
#include "ftp/ui/win32/log.h"
#include "ftp/win32/program.h"

#include <atomic>

namespace vorp {
namespace {

// How long a cancellation can go unnoticed. Sockets 1.1 cannot wait for a socket and an event together.
constexpr std::chrono::milliseconds wait_slice{20};

std::atomic<bool>& CancelledFlag(Thread thread)
{
    static std::atomic<bool> window, worker;
    return thread == Thread::Window ? window : worker;
}

std::atomic<bool> workerTimedOut = false;

void HandlePendingMessages()
{
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// What happens when the reply time-out runs out.
void BlockTimerProc()
{
    // Logged before the flag is set, since a stopped worker is cut off from the log.
    LogMessage(IDS_TIMER_EXPIRED);
    LogMessage(IDS_TIMER_CANCELLED_CALL);
    connection.repliesOverdue = true;
    // Set ahead of the flag, so that whoever sees the worker cancelled can already tell that the
    // time-out did it.
    if (CurrentThread() == Thread::Worker)
        workerTimedOut = true;
    SetCancelled(CurrentThread(), true);
}

}  // namespace

Thread CurrentThread()
{
    return GetCurrentThreadId() == program.windowThread ? Thread::Window : Thread::Worker;
}

void SetCancelled(Thread thread, bool cancelled)
{
    if (thread == Thread::Worker && !cancelled)
        workerTimedOut = false;
    CancelledFlag(thread) = cancelled;
}

bool WorkerTimedOut()
{
    return workerTimedOut;
}

bool IsCancelled(Thread thread)
{
    return CancelledFlag(thread);
}

bool WorkerStopped()
{
    return CurrentThread() == Thread::Worker && IsCancelled();
}

bool MayContinue()
{
    if (CurrentThread() == Thread::Window)
        HandlePendingMessages();
    // Read after the messages, as one of them may have cancelled the operation.
    return !IsCancelled();
}

Deadline ReplyDeadline()
{
    return std::chrono::steady_clock::now() + std::chrono::seconds{session.timeout};
}

bool WaitUntil(const std::function<bool(std::chrono::milliseconds)>& ready_within, Deadline deadline)
{
    while (MayContinue()) {
        // Tested before the deadline, so input that is already there counts even when the deadline
        // has passed.
        if (ready_within(wait_slice))
            return true;
        if (deadline && std::chrono::steady_clock::now() >= *deadline)
            BlockTimerProc();
    }
    return false;
}

}  // namespace vorp
