// What the log remembers: its last lines for the debug window, and the history behind the two status lines.
#pragma once

#include <deque>
#include <string>
#include <string_view>

namespace vorp {

struct LogBuffer {
    std::deque<std::wstring> lines;  ///< Oldest first.
    int top = 0;                     ///< The line that the debug window draws first.
    int visibleLines = 20;           ///< A guess, until the window is painted.
};

enum class LogScroll { LineUp, LineDown, PageUp, PageDown, ToThumb };

/// Stores a line, unless it is empty, and scrolls by one when it would lie below the window.
void StoreLogLine(LogBuffer& log, std::wstring_view text);

void ScrollLog(LogBuffer& log, LogScroll request, int thumb);

struct StatusHistory {
    std::deque<std::wstring> lines;  ///< Oldest first.
    int shown = 0;                   ///< The line in `lower`.
    std::wstring upper;
    std::wstring lower;
};

/// An unseen line goes into the history, and the status lines go on showing what they showed.
void AddStatusLine(StatusHistory& history, std::wstring_view text, bool unseen = false);
void ShowNewestStatusLine(StatusHistory& history);
void ScrollStatusLines(StatusHistory& history, int delta);

}  // namespace vorp
