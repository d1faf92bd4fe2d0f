// How a series of files or a tree ended: what it moved, what failed, what it never tried, and why it stopped. Whatever
// ends it, the user learns which files did not come, which they would otherwise take to be copied.
#pragma once

#include <string>

namespace vorp {

/// Each series and each tree begins with this, which resets the totals.
void BeginSummary();

/// Notes the file or directory that the operation is at, which a stop then names.
void NoteCurrent(const std::wstring& name);

/// Whether the operation stops after a failure at the current file or directory: when the connection is lost or
/// silent, the operation aborted, or the local side took no data; and in a series after any failure.
bool StopsAfterFailure(bool any_failure_stops);

/// Whether the operation has stopped, for one of the reasons above, and so goes no further.
bool Stopped();

void NoteNotTried(std::size_t files, std::size_t directories);

/// Logs the summary, and then the rate of the whole when `rate_message` is not 0. A stopped worker may not log, so it
/// leaves the lines for the window to log once it has closed what the worker left.
void LogSummary(unsigned rate_message);

/// On the window thread, after a stopped worker: logs what its summary left.
void LogLeftSummary();

}  // namespace vorp
