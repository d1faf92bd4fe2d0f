/*
 * Builds the viewer's command line, starts it as a process of its own and logs the viewer's
 * setting if either step fails, all as one task of the window thread.
 */
#include "ftp/ui/win32/viewer.h"

#include "ftp/resources/string_ids.h"
#include "ftp/settings/command_line.h"
#include "ftp/settings/win32/settings.h"
#include "ftp/ui/win32/log.h"
#include "ftp/ui/win32/window_thread.h"

namespace vorp {
namespace {

// Takes the command by value because CreateProcessW may write into the buffer it is given.
bool StartProgram(std::wstring command)
{
    // The current directory is where files are received, and a server's "notepad.exe" there would be found first.
    SetEnvironmentVariableW(L"NoDefaultCurrentDirectoryInExePath", L"1");

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started))
        return false;
    // Closing the handles does not end the viewer; kept open, they would add up with every file
    // viewed.
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return true;
}

}  // namespace

void StartViewer(const std::wstring& file)
{
    WithWindow([&] {
        const std::wstring viewer = CurrentOptions().viewer;
        const std::optional<std::wstring> command = ViewerCommand(viewer, file);
        if (!command || !StartProgram(*command))
            LogMessage(IDS_CANNOT_VIEW, {viewer});
    });
}

}  // namespace vorp
