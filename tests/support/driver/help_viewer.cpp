// Stands in for the system's help viewer, so that a test can see what a program asks of it. WinHelp sends its requests
// to any window of the viewer's class. This prints "ready", and then each request as a line: command, data, file.
// Given an argument, it refuses every request.
#include <windows.h>

#include <cstdio>

namespace {

constexpr const char* viewer_class = "MS_WINHELP";

bool refusing = false;

/// How a request begins.
struct Request {
    WORD size;
    WORD command;
    LONG data;
    LONG reserved;
    WORD file_name_offset;  ///< 0 when no file is named.
};

void print_request(const COPYDATASTRUCT& packet)
{
    const auto* request = static_cast<const Request*>(packet.lpData);
    const auto* bytes = static_cast<const char*>(packet.lpData);
    std::printf("%d %ld %s\n", request->command, request->data,
                request->file_name_offset ? bytes + request->file_name_offset : "");
    std::fflush(stdout);
}

LRESULT CALLBACK viewer_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message != WM_COPYDATA)
        return DefWindowProcA(window, message, wparam, lparam);
    print_request(*reinterpret_cast<const COPYDATASTRUCT*>(lparam));
    return !refusing;
}

}  // namespace

int main(int argc, char**)
{
    refusing = argc > 1;
    WNDCLASSA description{};
    description.lpfnWndProc = viewer_proc;
    description.lpszClassName = viewer_class;
    if (!RegisterClassA(&description) ||
        !CreateWindowA(viewer_class, "", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr))
        return 1;
    std::puts("ready");
    std::fflush(stdout);

    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0)
        DispatchMessageA(&message);
}
