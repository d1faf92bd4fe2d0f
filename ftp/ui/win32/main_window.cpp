#include "ftp/ui/win32/main_window.h"

#include "ftp/resources/control_ids.h"
#include "ftp/settings/win32/settings.h"
#include "ftp/ui/win32/colours.h"
#include "ftp/ui/win32/commands.h"
#include "ftp/ui/win32/controls.h"
#include "ftp/ui/win32/debug_window.h"
#include "ftp/ui/win32/layout.h"
#include "ftp/ui/win32/local_host.h"
#include "ftp/ui/win32/local_pane.h"
#include "ftp/ui/win32/log.h"
#include "ftp/ui/win32/window_thread.h"
#include "ftp/win32/program.h"
#include "ftp/workers/win32/interruption.h"
#include "ftp/workers/win32/worker.h"

#include <array>

namespace vorp {
namespace {

constexpr DWORD window_style = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;

// In the current directory, or in the user's temporary one when that cannot be written to.
std::wstring MakeTemporaryFile(const wchar_t* prefix)
{
    std::array<wchar_t, MAX_PATH + 1> fallback{}, path{};
    GetTempPathW(MAX_PATH, fallback.data());
    for (const std::wstring& directory : {CurrentLocalDirectory(), std::wstring{fallback.data()}}) {
        if (GetTempFileNameW(directory.c_str(), prefix, 0, path.data()) &&
            GetFileAttributesW(path.data()) != INVALID_FILE_ATTRIBUTES)
            return path.data();
    }
    return {};
}

void OnCreate(HWND window)
{
    program.mainWindow = window;
    LoadConfig();
    if (program.debugMode)
        CreateDebugWindow();
    CreateMainControls();
    DoLocalDirList();
    ShowTransferType(window);
    program.listingFile = MakeTemporaryFile(L"DIR");
    program.viewFile = MakeTemporaryFile(L"DSP");
    DragAcceptFiles(window, TRUE);
}

void OnClose(HWND window)
{
    if (DeferDuringExchange(WM_CLOSE, 0))
        return;

    // A mask edit that loses the focus as the window goes would otherwise start one more worker.
    MarkMaskApplied(IDC_REMOTE_MASK);
    AbandonConnection();
    DragAcceptFiles(window, FALSE);
    DestroyWindow(window);
    SaveConfig();
    DeleteFileW(program.listingFile.c_str());
    DeleteFileW(program.viewFile.c_str());
    PostQuitMessage(0);
}

void OnStatusScroll(WORD request)
{
    if (request == SB_LINEUP || request == SB_LINEDOWN)
        ScrollStatus(request == SB_LINEUP ? -1 : 1);
}

}  // namespace

extern "C" LRESULT CALLBACK WndProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_CREATE:
        OnCreate(window);
        return 0;
    case WM_CLOSE:
        OnClose(window);
        return 0;
    case WM_COMMAND:
        OnCommand(LOWORD(wparam), HIWORD(wparam));
        return 0;
    case WM_DROPFILES:
        OnDropFiles(reinterpret_cast<HDROP>(wparam));
        return 0;
    case WM_VSCROLL:
        OnStatusScroll(LOWORD(wparam));
        return 0;
    case WM_PAINT:
        PaintMainWindow();
        return 0;
    case WM_RUN_TASK:
        RunPendingTask();
        return 0;
    case WM_WORKER_ENDED:
        OnWorkerEnded(wparam);
        return 0;
    case WM_LOCAL_HOST_RESOLVED:
        FinishLocalHostLog();
        return 0;
    case WM_CTLCOLOREDIT:
        return WhiteBackground(wparam);
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        return LabelColours(wparam);
    case WM_SETCURSOR:
        if (ShowBusyCursor())
            return TRUE;
        break;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

bool RegisterMainClass()
{
    WNDCLASSW main_class{};
    main_class.style = CS_VREDRAW | CS_HREDRAW | CS_BYTEALIGNWINDOW;
    main_class.lpfnWndProc = WndProc;
    main_class.hInstance = program.instance;
    main_class.hIcon = LoadIconW(program.instance, L"FOLDER");
    main_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    main_class.hbrBackground = CreateSolidBrush(face_colour);  // Unregistering the class deletes it.
    main_class.lpszClassName = program_name;
    return RegisterClassW(&main_class) != 0;
}

bool CreateMainWindow()
{
    const Box box = MainWindowBox(window_style);
    return CreateWindowW(program_name, program_name, window_style, box.x, box.y, box.width, box.height, nullptr,
                         nullptr, program.instance, nullptr) != nullptr;
}

void UnregisterClasses()
{
    UnregisterClassW(program_name, program.instance);
    RemoveDebugWindow();
}

}  // namespace vorp
