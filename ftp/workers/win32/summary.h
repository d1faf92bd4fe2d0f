// The record of how a series of files or a tree is going, and the summary that it logs at its end (see
// transfer_summary.h for what the summary says).
#pragma once

#include "ftp/protocol/transfer_summary.h"

#include <string>

namespace vorp {

/// Each series and each tree begins with this, which resets the totals.
void BeginSummary();

/// Notes the file or directory that the operation is at, which a stop then names.
void NoteCurrent(const std::wstring& name);

/// Records that the operation stops, for the reason that the message tells, at the file or directory noted last. The
/// first stop is the one that counts; a message of 0 records nothing.
void RecordStop(unsigned message);

void NoteNotTried(std::size_t files, std::size_t directories);

/// Logs the summary. A stopped worker may not log, so it leaves the lines for the window to log once it has closed
/// what the worker left.
void LogSummary(Operation operation);

/// On the window thread, after a stopped worker: logs what its summary left.
void LogLeftSummary();

}  // namespace vorp
