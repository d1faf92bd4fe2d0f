// about.exe: a box with the product's name and its installed version. The program ends when the box is closed.
#include "about/resource_ids.h"
#include "common/handles.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

constexpr const char* product_key = R"(SOFTWARE\Corvalenta\Marrowgate\CurrentVersion)";
constexpr const char* version_value = "Version";
constexpr const char* icon_name = "Marrowgate";
constexpr const char* failure_caption = "Marrowgate";

constexpr std::size_t longest_line = 63;
constexpr std::size_t longest_notice = 255;

// Set before the dialog is created: `CreateDialogA` sends WM_INITDIALOG before it returns, and
// `load_text` already needs the instance then.
HINSTANCE program_instance = nullptr;
HWND about_dialog = nullptr;

std::string load_text(UINT string_id, std::size_t longest)
{
    // The extra character is for the terminator. `LoadStringA` returns the length without it, or 0
    // for a missing string, so the resize leaves just the text: 10 characters out of 64, say, or
    // an empty string.
    std::string text(longest + 1, '\0');
    text.resize(LoadStringA(program_instance, string_id, text.data(), static_cast<int>(text.size())));
    return text;
}

// Empty when the value is missing, too long or no string.
std::string installed_version(HKEY key)
{
    char version[longest_line + 1]{};
    DWORD size = sizeof version;
    // RRF_RT_REG_SZ refuses other types, and the call adds a missing terminator. A version of more
    // than 63 characters doesn't fit the 64 bytes and counts as a failure.
    return RegGetValueA(key, nullptr, version_value, RRF_RT_REG_SZ, nullptr, version, &size) == ERROR_SUCCESS ? version
                                                                                                              : "";
}

// Where the product is not installed, the box stays empty.
void show_product(HWND dialog)
{
    HKEY opened = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, product_key, 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS)
        return;
    const UniqueKey key{opened};

    const std::string version_line = load_text(IDS_VERSION_PREFIX, longest_line) + installed_version(key.get());
    SetDlgItemTextA(dialog, IDC_PRODUCT, load_text(IDS_PRODUCT, longest_line).c_str());
    // Prefix and version may have 63 characters each, so the joined line, up to 126, is cut to 63
    // again.
    SetDlgItemTextA(dialog, IDC_VERSION, version_line.substr(0, longest_line).c_str());
    SetDlgItemTextA(dialog, IDC_LEGAL_NOTICE, load_text(IDS_LEGAL_NOTICE, longest_notice).c_str());
}

void CenterOnScreen(HWND window)
{
    RECT frame{};
    GetWindowRect(window, &frame);
    // On a screen 1024 wide, a frame of 400 starts at 312. One of 1200 would start at -88, and is
    // put at 0 so that its left edge stays visible.
    const LONG x = std::max((GetSystemMetrics(SM_CXSCREEN) - (frame.right - frame.left)) / 2, 0L);
    const LONG y = std::max((GetSystemMetrics(SM_CYSCREEN) - (frame.bottom - frame.top)) / 2, 0L);
    SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

void set_up_dialog(HWND dialog)
{
    show_product(dialog);
    CenterOnScreen(dialog);
    ShowWindow(dialog, SW_SHOWNORMAL);
    SendMessageA(dialog, DM_SETDEFID, IDOK, 0);
    SendDlgItemMessageA(dialog, IDOK, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
}

INT_PTR CALLBACK AboutDlgProc(HWND dialog, UINT message, WPARAM wparam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        set_up_dialog(dialog);
        return TRUE;
    case WM_COMMAND:
        // True only when OK was pressed and the window is gone; other commands count as not
        // handled.
        return LOWORD(wparam) == IDOK && DestroyWindow(dialog);
    case WM_CLOSE:
        DestroyWindow(dialog);
        return TRUE;
    case WM_DESTROY:
        // Cleared so that the message loop no longer passes a destroyed window to
        // `IsDialogMessageA`.
        about_dialog = nullptr;
        PostQuitMessage(EXIT_SUCCESS);
        return TRUE;
    default:
        return FALSE;
    }
}

// The dialog has a class of its own so that it carries the product's icon.
ATOM RegisterAboutClass(HINSTANCE instance)
{
    WNDCLASSA window_class{};
    window_class.style = CS_HREDRAW | CS_VREDRAW;
    window_class.lpfnWndProc = DefDlgProcA;
    // `DefDlgProcA` keeps its own data in these extra bytes, so a class that uses it must reserve
    // them.
    window_class.cbWndExtra = DLGWINDOWEXTRA;
    window_class.hInstance = instance;
    window_class.hIcon = LoadIconA(instance, icon_name);
    window_class.hCursor = LoadCursor(nullptr, IDC_ARROW);
    window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    window_class.lpszClassName = ABOUT_CLASS;
    return RegisterClassA(&window_class);
}

int fail_with(const char* text)
{
    MessageBoxA(nullptr, text, failure_caption, MB_OK);
    return EXIT_FAILURE;
}

void run_message_loop()
{
    // Ends on WM_QUIT, which gives 0, and on an error, which gives -1.
    for (MSG message; GetMessageA(&message, nullptr, 0, 0) > 0;) {
        // A message handled here, such as Tab or Enter, has already been dispatched and must not
        // be dispatched again.
        if (about_dialog && IsDialogMessageA(about_dialog, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    if (!RegisterAboutClass(instance))
        return fail_with("Returning ERROR_OTHER");
    program_instance = instance;
    about_dialog = CreateDialogA(instance, MAKEINTRESOURCEA(IDD_ABOUT), nullptr, AboutDlgProc);
    if (!about_dialog)
        return fail_with("Returning ERROR_NO_DISPLAY");
    run_message_loop();
    return EXIT_SUCCESS;
}
