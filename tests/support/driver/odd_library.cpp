// Stands in for Quelby.dll, to bring about what the real library can't. As it loads it takes the name of the terminal
// windows' class, so that the program's own registration fails; and its resources hold a message table.
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID)
{
    if (reason != DLL_PROCESS_ATTACH)
        return TRUE;
    WNDCLASSA description{};
    description.lpfnWndProc = DefWindowProcA;
    description.hInstance = GetModuleHandleA(nullptr);
    description.lpszClassName = "3270class";
    return RegisterClassA(&description) != 0;
}
