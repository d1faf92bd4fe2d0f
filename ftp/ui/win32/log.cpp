#include "ftp/ui/win32/log.h"

#include "ftp/protocol/win32/cancellation.h"
#include "ftp/resources/string_ids.h"
#include "ftp/settings/win32/settings.h"
#include "ftp/text.h"
#include "ftp/ui/win32/controls.h"
#include "ftp/ui/win32/debug_window.h"
#include "ftp/win32/program.h"
#include "ftp/win32/slim_lock.h"

#include <array>
#include <mutex>
#include <optional>
#include <utility>

namespace vorp {
namespace {

constexpr DWORD longest_error_text = 255;

struct Log {
    SlimLock lock;
    LogBuffer buffer;
    StatusHistory status;
    std::optional<Thread> statusHolder;  // Its lines go unseen into the history.
    bool changed = false;                // Since it was last shown.
};

Log theLog;

void ChangeLog(const std::function<void()>& change)
{
    if (WorkerStopped())
        return;
    {
        const std::lock_guard lock{theLog.lock};
        change();
        theLog.changed = true;
    }
    if (CurrentThread() == Thread::Window)
        ShowLog();
}

}  // namespace

std::wstring LoadText(unsigned id)
{
    // With a size of 0, LoadString points at the resource itself.
    const wchar_t* text = L"";
    const int length = LoadStringW(program.instance, id, reinterpret_cast<wchar_t*>(&text), 0);
    return length > 0 ? std::wstring(text, length) : std::wstring{};
}

std::wstring ErrorText(DWORD code)
{
    constexpr DWORD flags = FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_MAX_WIDTH_MASK;
    std::array<wchar_t, longest_error_text + 1> text{};
    if (FormatMessageW(flags, nullptr, code, LANG_USER_DEFAULT, text.data(), longest_error_text + 1, nullptr) == 0)
        return FormatText(LoadText(IDS_ERROR_NUMBER), {code});

    // The messages that quote it bring their own full stop.
    return std::wstring{TrimEnd(text.data(), L". \r\n")};
}

void AppendLog(std::wstring_view text)
{
    const bool is_detail = text.starts_with(L'[');
    if (is_detail && !CurrentOptions().verbose)
        return;

    // Neither a status line nor the debug window can show a line break.
    text = Before(text, L"\r\n");
    ChangeLog([&] {
        // The lines of the other thread, such as the refusal of a command that the user gave, always show.
        if (!is_detail || program.debugMode)
            AddStatusLine(theLog.status, text, theLog.statusHolder == CurrentThread());
        StoreLogLine(theLog.buffer, text);
    });
}

void LogMessage(unsigned id, const Inserts& inserts)
{
    if (const std::optional<std::wstring> line = FormatLogLine(LoadText(id), inserts); line && !line->empty())
        AppendLog(*line);
}

void LogError(std::wstring_view operation, DWORD code)
{
    LogMessage(IDS_OPERATION_ERROR, {operation, ErrorText(code)});
}

void HoldStatusLines()
{
    const std::lock_guard lock{theLog.lock};
    theLog.statusHolder = CurrentThread();
}

void ReleaseStatusLines(bool show_newest)
{
    {
        const std::lock_guard lock{theLog.lock};
        theLog.statusHolder.reset();
        if (show_newest)
            ShowNewestStatusLine(theLog.status);
        theLog.changed = true;
    }
    if (CurrentThread() == Thread::Window)
        ShowLog();
}

void ShowProgress(unsigned id, const Inserts& inserts)
{
    const std::wstring text = FormatText(LoadText(id), inserts);
    ChangeLog([&] { theLog.status.upper = text; });
}

void ShowLog()
{
    std::unique_lock lock{theLog.lock};
    if (!std::exchange(theLog.changed, false))
        return;
    const std::wstring upper = theLog.status.upper;
    const std::wstring lower = theLog.status.lower;
    lock.unlock();

    SetStatusLines(upper, lower);
    RepaintDebugWindow();
}

void ScrollStatus(int delta)
{
    ChangeLog([delta] { ScrollStatusLines(theLog.status, delta); });
}

void WithLogBuffer(const std::function<void(LogBuffer&)>& use)
{
    const std::lock_guard lock{theLog.lock};
    use(theLog.buffer);
}

}  // namespace vorp
