// The least that any terminal must do, to measure Quelby against. It opens a window and connects. Then, for each
// request of the host, it draws a screen of fields, answers and paints, without interpreting a byte.
//
// Usage: terminal_floor PORT REQUEST_SIZE REPLY_SIZE FIELD_TEXT
#include "bench/speed/loopback.h"
#include "common/handles.h"

#include <string_view>
#include <vector>

namespace {

enum Argument { Port = 1, RequestSize, ReplySize, FieldText, ArgumentCount };

// Those of Quelby with the rig's profile.
constexpr const char* font_face = "Liberation Mono";
constexpr int font_size = 16;
constexpr int cell_width = 10;
constexpr int cell_height = 20;
constexpr int columns = 80;
constexpr int rows = 24;

constexpr int width = columns * cell_width;
constexpr int height = rows * cell_height;
constexpr int field_width = width / 2;
constexpr COLORREF black = RGB(0, 0, 0);
constexpr COLORREF label_color = RGB(0, 0, 255);
constexpr COLORREF input_color = RGB(0, 255, 0);

HDC picture = nullptr;

LRESULT CALLBACK window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message != WM_PAINT || !picture)
        return DefWindowProcA(window, message, wparam, lparam);
    BitBlt(PaintScope{window}.dc(), 0, 0, width, height, picture, 0, 0, SRCCOPY);
    return 0;
}

HWND open_window(HINSTANCE instance)
{
    WNDCLASSA description{};
    description.lpfnWndProc = window_proc;
    description.hInstance = instance;
    description.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    description.lpszClassName = "Floor";
    RegisterClassA(&description);

    RECT frame{0, 0, width, height};
    AdjustWindowRect(&frame, WS_OVERLAPPEDWINDOW, FALSE);
    const HWND window =
        CreateWindowA("Floor", "Floor", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, frame.right - frame.left,
                      frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
    UpdateWindow(window);
    return window;
}

/// It lasts as long as the program.
void create_picture(HWND window)
{
    picture = CreateCompatibleDC(nullptr);
    SelectObject(picture, CreateCompatibleBitmap(WindowDC{window}.get(), width, height));
    SelectObject(picture, CreateFontA(-font_size, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, 0, 0,
                                      DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, font_face));
    SetBkColor(picture, black);
}

void draw_fields(std::string_view text)
{
    for (int y = 0; y < height; y += cell_height) {
        for (const int x : {0, field_width}) {
            const RECT field{x, y, x + field_width, y + cell_height};
            SetTextColor(picture, x == 0 ? label_color : input_color);
            ExtTextOutA(picture, x + cell_width, y, ETO_OPAQUE, &field, text.data(), static_cast<UINT>(text.size()),
                        nullptr);
        }
    }
}

bool receive_all(SOCKET host, std::vector<char>& request)
{
    for (std::size_t received = 0; received < request.size();) {
        const int count = recv(host, &request[received], static_cast<int>(request.size() - received), 0);
        if (count <= 0)
            return false;
        received += count;
    }
    return true;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    if (__argc != ArgumentCount)
        return EXIT_FAILURE;
    const HWND window = open_window(instance);
    const SOCKET host = connect_to_loopback(std::atoi(__argv[Port]));

    create_picture(window);
    std::vector<char> request(std::atoi(__argv[RequestSize]));
    const std::vector<char> reply(std::atoi(__argv[ReplySize]));
    while (receive_all(host, request)) {
        draw_fields(__argv[FieldText]);
        send(host, reply.data(), static_cast<int>(reply.size()), 0);
        InvalidateRect(window, nullptr, FALSE);
        UpdateWindow(window);
    }
    return EXIT_SUCCESS;
}
