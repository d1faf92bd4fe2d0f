// Vorp, the FTP client: start-up, the message loop and the end.
#include "ftp/protocol/win32/sockets.h"
#include "ftp/resources/control_ids.h"
#include "ftp/resources/string_ids.h"
#include "ftp/settings/command_line.h"
#include "ftp/settings/win32/settings.h"
#include "ftp/ui/win32/colours.h"
#include "ftp/ui/win32/commands.h"
#include "ftp/ui/win32/local_host.h"
#include "ftp/ui/win32/log.h"
#include "ftp/ui/win32/main_window.h"
#include "ftp/win32/code_page.h"
#include "ftp/win32/program.h"
#include "ftp/workers/win32/connecting.h"
#include "ftp/workers/win32/worker.h"

#include <winsock.h>

#include <clocale>

namespace vorp {
namespace {

// Carries the program from its command line to its exit code. WinMain fills in `program` before
// anything else can read it, and keeps Winsock started for as long as Run lasts. Run makes the
// window class, the font and the window in that order, and leaves early with a code of its own
// when the class or the window fails. What it starts before the message loop, a posted Connect or
// a fetching worker, depends on that loop to be served.
constexpr WORD winsock_version = MAKEWORD(1, 1);
constexpr int exit_no_winsock = 1;
constexpr int exit_no_class = -1;
constexpr int exit_no_window = 2;

int FailToStart(const std::wstring& text, const wchar_t* title, int exit_code)
{
    MessageBoxW(nullptr, text.c_str(), title, MB_ICONEXCLAMATION);
    return exit_code;
}

int RunMessageLoop()
{
    MSG message{};
    // GetMessageW gives 0 for WM_QUIT and -1 for an error, so a plain test for non-zero would go
    // on looping after an error.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN)
            OnEnterKey(message.hwnd);
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

int Run(const CommandLine& command_line, int show_command, const WSADATA& winsock)
{
    if (!RegisterMainClass())
        return FailToStart(LoadText(IDS_CLASS_FAILED), program_name, exit_no_class);
    InitDialogFont();
    if (!CreateMainWindow())
        return FailToStart(LoadText(IDS_WINDOW_FAILED), program_name, exit_no_window);
    ShowWindow(program.mainWindow, show_command);

    std::setlocale(LC_ALL, "");
    PrepareToWaitOnSockets();
    LogLocalHost(winsock.szDescription);
    // Posted, so that connecting begins once the message loop runs and not in the middle of
    // start-up.
    if (CurrentOptions().autoStart)
        PostMessageW(program.mainWindow, WM_COMMAND, IDC_CONNECT, 0);
    if (command_line.fetch)
        StartCmdLineFetch(*command_line.fetch);

    const int exit_code = RunMessageLoop();
    UnregisterClasses();
    return exit_code;
}

}  // namespace
}  // namespace vorp

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, char* arguments, int show_command)
{
    using namespace vorp;
    const CommandLine command_line = ParseCommandLine(ToWide(arguments));
    program.instance = instance;
    program.debugMode = command_line.debugMode;

    WSADATA winsock{};
    // WSAStartup returns its error directly, and after a failure there is nothing for WSACleanup
    // to undo.
    if (const int error = WSAStartup(winsock_version, &winsock))
        return FailToStart(ErrorText(error), L"Vorp - WSAStartup", exit_no_winsock);
    const int exit_code = Run(command_line, show_command, winsock);
    WSACleanup();
    return exit_code;
}
