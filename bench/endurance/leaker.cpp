// A program that leaks on purpose, to show that the endurance run would notice. Its window leaks once for each
// WM_USER, whose first parameter says what. bench/endurance/leaks.py has the same numbers.
#include <windows.h>

#include <cstring>

namespace {

enum Leak : WPARAM { Nothing, Memory, KernelHandle, GdiObject, UserObject };

constexpr std::size_t leaked_bytes = 64;

void leak(WPARAM kind)
{
    switch (kind) {
    case Memory:
        std::memset(LocalAlloc(LMEM_FIXED, leaked_bytes), 1, leaked_bytes);
        break;
    case KernelHandle:
        CreateEventA(nullptr, FALSE, FALSE, nullptr);
        break;
    case GdiObject:
        CreateSolidBrush(RGB(1, 2, 3));
        break;
    case UserObject:
        CreateMenu();
        break;
    }
}

LRESULT CALLBACK window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_USER)
        leak(wparam);
    return DefWindowProcA(window, message, wparam, lparam);
}

}  // namespace

int main()
{
    WNDCLASSA description{};
    description.lpfnWndProc = window_proc;
    description.lpszClassName = "Leaker";
    RegisterClassA(&description);
    CreateWindowA("Leaker", "Leaker", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    for (MSG message; GetMessageA(&message, nullptr, 0, 0) > 0;)
        DispatchMessageA(&message);
}
