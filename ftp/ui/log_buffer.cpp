/*
 * Keeps two bounded queues of lines, and which of their lines are shown. Once a queue is full, a
 * new line pushes out an old one, so the indexes behind the gap then stand for later lines.
 * StoreLogLine feeds the log and moves it through ScrollLog, while AddStatusLine feeds the
 * history, whose `shown` has to match the text in `lower`. No lock is taken here, so two threads
 * must not use the same buffer at once.
 */
#include "ftp/ui/log_buffer.h"

#include <algorithm>

namespace vorp {
namespace {

constexpr std::size_t most_log_lines = 90;
constexpr int lines_per_page = 10;
constexpr std::size_t most_status_lines = 60;
constexpr std::size_t longest_status_line = 80;

// Returns how many lines there are now.
int Append(std::deque<std::wstring>& lines, std::wstring_view text, std::size_t most)
{
    if (lines.size() == most)
        lines.pop_front();
    lines.emplace_back(text);
    return static_cast<int>(lines.size());
}

void ShowStatusLine(StatusHistory& history, int index)
{
    history.shown = index;
    history.lower = history.lines[index];
    if (index > 0)
        history.upper = history.lines[index - 1];
}

// The shown pair stays in the history, so that scrolling goes on from it: the oldest line goes, or while that is one of
// the pair, the oldest after them.
void MakeRoomBehindShownLines(StatusHistory& history)
{
    if (history.lines.size() < most_status_lines)
        return;
    if (history.shown > 1) {
        history.lines.pop_front();
        --history.shown;
    }
    else {
        history.lines.erase(history.lines.begin() + history.shown + 1);
    }
}

}  // namespace

void StoreLogLine(LogBuffer& log, std::wstring_view text)
{
    // With `top` at 0 and 20 visible lines, the 21st line is the first to scroll: 0 + 20 < 21.
    if (!text.empty() && log.top + log.visibleLines < Append(log.lines, text, most_log_lines))
        ScrollLog(log, LogScroll::LineDown, 0);
}

void ScrollLog(LogBuffer& log, LogScroll request, int thumb)
{
    const int count = static_cast<int>(log.lines.size());
    switch (request) {
    case LogScroll::LineUp:
        --log.top;
        break;
    case LogScroll::LineDown:
        if (log.top < count - 1)
            ++log.top;
        break;
    case LogScroll::PageUp:
        log.top -= lines_per_page;
        break;
    case LogScroll::PageDown:
        log.top += lines_per_page;
        break;
    case LogScroll::ToThumb:
        log.top = thumb;
        break;
    }
    // The cases above may overshoot: PageUp from 4 gives -6, which becomes 0.
    log.top = std::clamp(log.top, 0, count);
}

void AddStatusLine(StatusHistory& history, std::wstring_view text, bool unseen)
{
    text = text.substr(0, longest_status_line);
    if (unseen) {
        // Must come before the line is added, as it may move `shown` and keeps the history within
        // its limit.
        MakeRoomBehindShownLines(history);
        history.lines.emplace_back(text);
    }
    else {
        Append(history.lines, text, most_status_lines);
        ShowNewestStatusLine(history);
    }
}

void ShowNewestStatusLine(StatusHistory& history)
{
    if (!history.lines.empty())
        ShowStatusLine(history, static_cast<int>(history.lines.size()) - 1);
}

void ScrollStatusLines(StatusHistory& history, int delta)
{
    const int index = history.shown + delta;
    // Index 0 is refused, since the upper line would have nothing to show.
    if (index >= 1 && index < static_cast<int>(history.lines.size()))
        ShowStatusLine(history, index);
}

}  // namespace vorp
