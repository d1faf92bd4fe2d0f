// The log, through which every message goes, and the texts of the string table. Either thread may call these. A worker
// never waits for its lines to show: the window thread fetches them with ShowLog.
#pragma once

#include "ftp/ui/log_buffer.h"
#include "ftp/ui/message_format.h"

#include <windows.h>

#include <functional>

namespace vorp {

/// Empty when the table has no such text.
std::wstring LoadText(unsigned id);

/// The system's text for an error code.
std::wstring ErrorText(DWORD code);

/// A line that begins with "[" is a detail, and kept only with the Verbose option.
void AppendLog(std::wstring_view text);
void LogMessage(unsigned id, const Inserts& inserts = {});
void LogError(std::wstring_view operation, DWORD code);

/// While the status lines are held, the caller's lines are logged behind them, and they go on showing what came before:
/// the listing that refreshes a pane after an operation must not hide how the operation went. A stopped worker
/// releases them too.
void HoldStatusLines();

/// With `show_newest`, the status lines show at once what was logged meanwhile.
void ReleaseStatusLines(bool show_newest);

/// Puts a text into the upper status line, without logging it.
void ShowProgress(unsigned id, const Inserts& inserts = {});

/// Brings the status lines and the debug window up to date. Window thread only, as is the next.
void ShowLog();
void ScrollStatus(int delta);

/// Gives access to the stored lines, under the log's lock; `use` must not wait for the other thread.
void WithLogBuffer(const std::function<void(LogBuffer&)>& use);

}  // namespace vorp
