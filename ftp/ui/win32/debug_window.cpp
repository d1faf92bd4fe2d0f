#include "ftp/ui/win32/debug_window.h"

#include "common/handles.h"
#include "ftp/resources/string_ids.h"
#include "ftp/ui/win32/controls.h"
#include "ftp/ui/win32/layout.h"
#include "ftp/ui/win32/log.h"
#include "ftp/win32/program.h"

#include <algorithm>

namespace vorp {
namespace {

constexpr const wchar_t* class_name = L"NQDBUGWNDCLASS";
constexpr Box window_box{40, 40, 200, 200};
constexpr int left_margin = 20;
constexpr int scroll_range = 100;  // More than the log has lines, so the thumb's position is the top line's index.

struct ScrollCode {
    WORD code;
    LogScroll request;
};

constexpr ScrollCode scroll_codes[]{
    {SB_LINEUP, LogScroll::LineUp},     {SB_LINEDOWN, LogScroll::LineDown},     {SB_PAGEUP, LogScroll::PageUp},
    {SB_PAGEDOWN, LogScroll::PageDown}, {SB_THUMBPOSITION, LogScroll::ToThumb},
};

HWND debugWindow = nullptr;

void PaintLog(HWND window)
{
    const PaintScope paint{window};
    TEXTMETRICW font{};
    RECT client{};
    GetTextMetricsW(paint.dc(), &font);
    GetClientRect(window, &client);
    const int line_height = std::max<int>(font.tmHeight + font.tmExternalLeading, 1);

    LogBuffer log;
    WithLogBuffer([&](LogBuffer& stored) {
        // A minimised window has no room at all, and would scroll every line out of sight.
        if (!IsIconic(window))
            stored.visibleLines = client.bottom / line_height;
        log = stored;
    });

    const int count = static_cast<int>(log.lines.size());
    SetScrollPos(window, SB_VERT, log.top, TRUE);
    ShowScrollBar(window, SB_VERT, log.visibleLines < count);
    SetBkMode(paint.dc(), TRANSPARENT);
    for (int index = log.top; index < count; ++index) {
        const std::wstring& line = log.lines[index];
        TextOutW(paint.dc(), left_margin, line_height * (index - log.top), line.data(), static_cast<int>(line.size()));
    }
}

void OnScroll(WORD code, WORD thumb)
{
    const auto* scroll = std::ranges::find(scroll_codes, code, &ScrollCode::code);
    if (scroll == std::end(scroll_codes))
        return;
    WithLogBuffer([&](LogBuffer& log) { ScrollLog(log, scroll->request, thumb); });
    RepaintDebugWindow();
}

}  // namespace

extern "C" LRESULT CALLBACK DebugWndProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_CREATE:
        debugWindow = window;
        SetScrollRange(window, SB_VERT, 0, scroll_range, FALSE);
        return 0;
    case WM_DESTROY:
        debugWindow = nullptr;
        return 0;
    case WM_PAINT:
        PaintLog(window);
        return 0;
    case WM_VSCROLL:
        OnScroll(LOWORD(wparam), HIWORD(wparam));
        return 0;
    case WM_SETCURSOR:
        if (ShowBusyCursor())
            return TRUE;
        break;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

void CreateDebugWindow()
{
    WNDCLASSW window_class{};
    window_class.style = CS_PARENTDC | CS_VREDRAW;
    window_class.lpfnWndProc = DebugWndProc;
    window_class.hInstance = program.instance;
    window_class.hIcon = LoadIconW(program.instance, L"NQ_XBUG");
    window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window_class.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    window_class.lpszClassName = class_name;
    RegisterClassW(&window_class);

    const Box box = ToPixels(window_box);
    ShowWindow(CreateWindowW(class_name, LoadText(IDS_DEBUG_TITLE).c_str(), WS_OVERLAPPEDWINDOW, box.x, box.y,
                             box.width, box.height, nullptr, nullptr, program.instance, nullptr),
               SW_SHOWMINNOACTIVE);
}

void RepaintDebugWindow()
{
    if (debugWindow)
        RedrawWindow(debugWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void RemoveDebugWindow()
{
    if (debugWindow)
        DestroyWindow(debugWindow);
    UnregisterClassW(class_name, program.instance);
}

}  // namespace vorp
