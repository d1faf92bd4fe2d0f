// How a worker reaches the main window: it hands the window thread a task, and waits. One such crossing is far cheaper
// than a message to each control, and it is the one place where a stopped worker is turned away.
#pragma once

#include <windows.h>

#include <functional>

namespace vorp {

// The main window's own messages and timers.
constexpr UINT WM_RUN_TASK = WM_APP;
constexpr UINT WM_WORKER_ENDED = WM_APP + 1;
constexpr UINT WM_LOCAL_HOST_RESOLVED = WM_APP + 2;
constexpr UINT_PTR progress_timer = 1;
constexpr UINT_PTR abort_timer = 21;

/// Has the window thread do a task, unless the caller is a worker that was stopped.
void WithWindow(const std::function<void()>& task);

/// The answer to WM_RUN_TASK.
void RunPendingTask();

}  // namespace vorp
