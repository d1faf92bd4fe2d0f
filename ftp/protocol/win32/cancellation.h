// Waiting that can be cut short. Nothing is ever stopped by force, which could leave the heap or the log locked.
// Instead a thread's operation is cancelled: from then on its every wait and command fails at once, and so it unwinds.
// A stopped worker is also cut off from the log and the window, so that no more of its operation shows.
#pragma once

#include <chrono>
#include <functional>
#include <optional>

namespace vorp {

enum class Thread { Window, Worker };

Thread CurrentThread();

void SetCancelled(Thread thread, bool cancelled);
bool IsCancelled(Thread thread = CurrentThread());

/// Whether the caller is a worker whose operation was cancelled. It leaves its connections and files to the window.
bool WorkerStopped();

/// Whether the worker's operation was cancelled by the reply time-out, rather than by the user.
bool WorkerTimedOut();

/// Tells whether the operation may go on. On the window thread it handles pending messages first, which keeps the
/// window alive and lets the user cancel.
bool MayContinue();

/// None for a wait without a time-out.
using Deadline = std::optional<std::chrono::steady_clock::time_point>;

/// When a reply or a data connection that is awaited from now on will be overdue.
Deadline ReplyDeadline();

/// Waits until `ready_within` says yes; it must not take longer than the time that it is given. False when the
/// operation is cancelled, which a passing deadline does too.
bool WaitUntil(const std::function<bool(std::chrono::milliseconds)>& ready_within, Deadline deadline);

}  // namespace vorp
