#include "ftp/ui/win32/layout.h"

#include "common/handles.h"
#include "ftp/protocol/win32/connect.h"
#include "ftp/resources/control_ids.h"
#include "ftp/resources/string_ids.h"
#include "ftp/ui/win32/colours.h"
#include "ftp/ui/win32/log.h"
#include "ftp/win32/program.h"

#include <algorithm>

namespace vorp {
namespace {

constexpr int units_per_character_width = 4;
constexpr int units_per_character_height = 8;

constexpr Box window_box{18, 18, 287, 211};
constexpr Box content_box{0, 0, 285, 199};  // All the controls, and a thin margin.
constexpr POINT local_host_position{9, 7};
constexpr WPARAM longest_typed_mask = 50;

// A list box that did this by itself would lose a row for good whenever its horizontal scroll bar came and went.
void TrimToWholeRows(HWND list_box)
{
    RECT frame{};
    GetWindowRect(list_box, &frame);
    const int height = frame.bottom - frame.top;
    const auto row_height = static_cast<int>(SendMessageW(list_box, LB_GETITEMHEIGHT, 0, 0));
    const int spare = (height - 2 * GetSystemMetrics(SM_CYBORDER)) % row_height;
    SetWindowPos(list_box, nullptr, 0, 0, frame.right - frame.left, height - spare, SWP_NOMOVE | SWP_NOZORDER);
}

// An edit places its caret by its own font, so it is not enough to select one as it paints.
void PrepareMask(HWND edit)
{
    SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(ANSI_VAR_FONT)), FALSE);
    SendMessageW(edit, EM_LIMITTEXT, longest_typed_mask, 0);
}

struct ControlKind {
    const wchar_t* className;
    DWORD style;
    void (*prepare)(HWND) = nullptr;
};

constexpr ControlKind list{
    L"LISTBOX", WS_BORDER | WS_VSCROLL | WS_HSCROLL | LBS_EXTENDEDSEL | LBS_SORT | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
    TrimToWholeRows};
constexpr ControlKind button{L"BUTTON", BS_PUSHBUTTON};
constexpr ControlKind radio{L"BUTTON", BS_RADIOBUTTON};
constexpr ControlKind mask{L"EDIT", WS_BORDER | ES_AUTOHSCROLL, PrepareMask};
constexpr ControlKind caption{L"STATIC", SS_LEFTNOWORDWRAP | SS_NOPREFIX};
constexpr ControlKind status_line{L"STATIC", SS_LEFT | SS_NOPREFIX};
constexpr ControlKind counter{L"STATIC", SS_RIGHT};
constexpr ControlKind scroll_bar{L"SCROLLBAR", SBS_VERT};

struct ControlLayout {
    int id;
    ControlKind kind;
    Box box;
    unsigned textId = 0;
    const wchar_t* text = L"";  // For a caption that no language translates.
    HWND StatusControls::*handle = nullptr;
};

constexpr ControlLayout control_layouts[]{
    {IDC_LOCAL_DIRS, list, {7, 31, 74, 50}},
    {IDC_LOCAL_FILES, list, {7, 83, 74, 70}},
    {IDC_REMOTE_DIRS, list, {156, 31, 74, 50}},
    {IDC_REMOTE_FILES, list, {156, 83, 74, 70}},
    {IDC_LOCAL_GOTO, button, {84, 32, 47, 14}, IDS_GOTO},
    {IDC_LOCAL_CREATE, button, {84, 46, 47, 14}, IDS_CREATE},
    {IDC_LOCAL_REMOVE, button, {84, 60, 47, 14}, IDS_REMOVE},
    {IDC_LOCAL_MASK, mask, {84, 83, 47, 14}},
    {IDC_LOCAL_VIEW, button, {84, 106, 47, 14}, IDS_VIEW},
    {IDC_LOCAL_RENAME, button, {84, 120, 47, 14}, IDS_RENAME},
    {IDC_LOCAL_DELETE, button, {84, 134, 47, 14}, IDS_DELETE},
    {IDC_REMOTE_GOTO, button, {233, 32, 47, 14}, IDS_GOTO},
    {IDC_REMOTE_CREATE, button, {233, 46, 47, 14}, IDS_CREATE},
    {IDC_REMOTE_REMOVE, button, {233, 60, 47, 14}, IDS_REMOVE},
    {IDC_REMOTE_MASK, mask, {233, 83, 47, 14}},
    {IDC_REMOTE_VIEW, button, {233, 106, 47, 14}, IDS_VIEW},
    {IDC_REMOTE_RENAME, button, {233, 120, 47, 14}, IDS_RENAME},
    {IDC_REMOTE_DELETE, button, {233, 134, 47, 14}, IDS_DELETE},
    {IDC_SEND, button, {136, 118, 14, 14}, 0, L"-->"},
    {IDC_RECEIVE, button, {136, 101, 14, 14}, 0, L"<--"},
    {IDC_CONNECT, button, {4, 188, 40, 10}, IDS_CONNECT},
    {IDC_DISCONNECT, button, {44, 188, 40, 10}, IDS_DISCONNECT},
    {IDC_ABORT, button, {84, 188, 40, 10}, IDS_ABORT},
    {IDC_LONG_DIR, button, {124, 188, 40, 10}, IDS_LONG_DIR},
    {IDC_OPTIONS, button, {164, 188, 40, 10}, IDS_OPTIONS},
    {IDC_SHOW_HELP, button, {204, 188, 40, 10}, IDS_HELP},
    {IDC_EXIT, button, {244, 188, 40, 10}, IDS_EXIT},
    {IDC_LOCAL_PATH, caption, {9, 18, 120, 8}},
    {IDC_REMOTE_HOST, caption, {158, 7, 120, 8}},
    {IDC_REMOTE_PATH, caption, {158, 18, 120, 8}},
    {IDC_STATUS, status_line, {10, 167, 238, 8}, 0, L"", &StatusControls::upperLine},
    {IDC_STATUS, status_line, {10, 175, 238, 8}, 0, L"", &StatusControls::lowerLine},
    {IDC_STATUS, counter, {10, 155, 40, 8}, 0, L"", &StatusControls::sendCounter},
    {IDC_STATUS, counter, {220, 155, 40, 8}, 0, L"", &StatusControls::receiveCounter},
    {IDC_MODE_ASCII, radio, {88, 155, 39, 10}, 0, L"ASCII"},
    {IDC_MODE_BINARY, radio, {133, 155, 39, 10}, IDS_BINARY},
    {IDC_MODE_L8, radio, {178, 155, 39, 10}, 0, L"L 8"},
    {IDC_STATUS_SCROLL, scroll_bar, {268, 167, 10, 16}},
};

enum class Relief { Sunken, Raised };

struct Frame {
    Box box;
    Relief relief;
};

constexpr Frame frames[]{
    {{4, 2, 129, 149}, Relief::Sunken},    // local pane
    {{153, 2, 129, 149}, Relief::Sunken},  // remote pane
    {{7, 5, 123, 10}, Relief::Sunken},     // local host
    {{156, 5, 123, 10}, Relief::Sunken},   // remote host
    {{4, 154, 278, 31}, Relief::Sunken},   // counters, transfer mode and status lines
    {{7, 166, 272, 18}, Relief::Raised},   // status lines
    {{7, 17, 123, 10}, Relief::Raised},    // local directory
    {{156, 17, 123, 10}, Relief::Raised},  // remote directory
};

POINT PointInPixels(LONG x, LONG y)
{
    static const LONG base_units = GetDialogBaseUnits();
    return {x * LOWORD(base_units) / units_per_character_width, y * HIWORD(base_units) / units_per_character_height};
}

void DrawCorner(HDC dc, COLORREF colour, POINT from, POINT corner, POINT to)
{
    const UniquePen pen{CreatePen(PS_SOLID, 1, colour)};
    const SelectedObject selected{dc, pen.get()};
    const POINT points[]{from, corner, to};
    Polyline(dc, points, ARRAYSIZE(points));
}

void DrawFrame3D(HDC dc, const Frame& frame)
{
    const auto [left, top] = PointInPixels(frame.box.x, frame.box.y);
    const auto [right, bottom] = PointInPixels(frame.box.x + frame.box.width, frame.box.y + frame.box.height);
    const bool sunken = frame.relief == Relief::Sunken;
    DrawCorner(dc, sunken ? shadow_colour : highlight_colour, {left, bottom}, {left, top}, {right, top});
    DrawCorner(dc, sunken ? highlight_colour : shadow_colour, {right, top}, {right, bottom}, {left, bottom});
}

void WriteLocalHost(HDC dc)
{
    const SelectedObject font{dc, GetStockObject(ANSI_VAR_FONT)};
    const std::wstring name = LocalHostName().value_or(LoadText(IDS_LOCAL_PC));
    const POINT position = PointInPixels(local_host_position.x, local_host_position.y);
    SetBkColor(dc, face_colour);
    TextOutW(dc, position.x, position.y, name.data(), static_cast<int>(name.size()));
}

}  // namespace

Box ToPixels(Box box)
{
    const POINT position = PointInPixels(box.x, box.y);
    const POINT size = PointInPixels(box.width, box.height);
    return {position.x, position.y, size.x, size.y};
}

Box MainWindowBox(DWORD style)
{
    // The usual size allows for a thin frame and a low caption. Where the system draws larger ones, the window grows.
    const Box content = ToPixels(content_box);
    RECT needed{0, 0, content.width, content.height};
    AdjustWindowRect(&needed, style, FALSE);

    Box box = ToPixels(window_box);
    box.width = std::max<int>(box.width, needed.right - needed.left);
    box.height = std::max<int>(box.height, needed.bottom - needed.top);
    return box;
}

void CreateMainControls()
{
    for (const ControlLayout& control : control_layouts) {
        const Box box = ToPixels(control.box);
        const std::wstring text = control.textId ? LoadText(control.textId) : control.text;
        const HWND window = CreateWindowW(
            control.kind.className, text.c_str(), WS_CHILD | WS_VISIBLE | control.kind.style, box.x, box.y, box.width,
            box.height, program.mainWindow, reinterpret_cast<HMENU>(INT_PTR{control.id}), program.instance, nullptr);
        if (window && control.kind.prepare)
            control.kind.prepare(window);
        if (control.handle)
            statusControls.*control.handle = window;
    }
    for (const int id : {IDC_ABORT, IDC_DISCONNECT})
        EnableWindow(GetDlgItem(program.mainWindow, id), FALSE);
}

void PaintMainWindow()
{
    const PaintScope paint{program.mainWindow};
    for (const Frame& frame : frames)
        DrawFrame3D(paint.dc(), frame);
    WriteLocalHost(paint.dc());
}

}  // namespace vorp
