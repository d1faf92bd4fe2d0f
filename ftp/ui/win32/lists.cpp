#include "ftp/ui/win32/lists.h"

#include "common/handles.h"
#include "ftp/resources/string_ids.h"
#include "ftp/ui/win32/log.h"
#include "ftp/ui/win32/window_thread.h"
#include "ftp/win32/program.h"

#include <algorithm>

namespace vorp {
namespace {

constexpr LPARAM all_entries = -1;

HWND ListBox(int list)
{
    return GetDlgItem(program.mainWindow, list);
}

LRESULT Send(HWND list_box, UINT message, WPARAM wparam, const void* pointer)
{
    return SendMessageW(list_box, message, wparam, reinterpret_cast<LPARAM>(pointer));
}

// The lists use the system font, which is also the one that a device context starts with.
int WidestText(HWND list_box, const Names& names)
{
    const WindowDC dc{list_box};
    LONG widest = 0;
    for (const std::wstring& name : names) {
        SIZE size{};
        if (GetTextExtentPoint32W(dc.get(), name.data(), static_cast<int>(name.size()), &size))
            widest = std::max(widest, size.cx);
        else
            LogMessage(IDS_MEASURING_FAILED, {GetLastError()});
    }
    return widest;
}

void SetListExtent(HWND list_box, const Names& names, int least_extent)
{
    RECT client{};
    GetClientRect(list_box, &client);
    const int widest = WidestText(list_box, names);
    SendMessageW(list_box, LB_SETHORIZONTALEXTENT, widest > client.right ? widest : least_extent, 0);
}

// Drawing after every name would make a long listing crawl.
void ReplaceEntries(HWND list_box, const Names& names)
{
    // Allowing a list to redraw also shows it, which a hidden pane must not.
    const bool visible = GetWindowLongW(list_box, GWL_STYLE) & WS_VISIBLE;
    if (visible)
        SendMessageW(list_box, WM_SETREDRAW, FALSE, 0);

    SendMessageW(list_box, LB_RESETCONTENT, 0, 0);
    SendMessageW(list_box, LB_INITSTORAGE, names.size(), 0);
    for (const std::wstring& name : names)
        Send(list_box, LB_ADDSTRING, 0, name.c_str());

    if (visible) {
        SendMessageW(list_box, WM_SETREDRAW, TRUE, 0);
        RedrawWindow(list_box, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
    }
}

std::wstring EntryText(HWND list_box, int index)
{
    std::wstring text(std::max<LRESULT>(SendMessageW(list_box, LB_GETTEXTLEN, index, 0), 0), L'\0');
    text.resize(std::max<LRESULT>(Send(list_box, LB_GETTEXT, index, text.data()), 0));
    return text;
}

}  // namespace

void FillList(int list, const Names& names, int least_extent)
{
    WithWindow([&] {
        ReplaceEntries(ListBox(list), names);
        SetListExtent(ListBox(list), names, least_extent);
    });
}

void AddToList(int list, const std::wstring& name)
{
    WithWindow([&] { Send(ListBox(list), LB_ADDSTRING, 0, name.c_str()); });
}

void AddDrives(int list)
{
    WithWindow([list] { Send(ListBox(list), LB_DIR, DDL_DRIVES | DDL_EXCLUSIVE, L"*"); });
}

bool HasSelection(int list)
{
    bool any = false;
    WithWindow([&] { any = SendMessageW(ListBox(list), LB_GETSELCOUNT, 0, 0) > 0; });
    return any;
}

Names SelectedNames(int list)
{
    Names names;
    WithWindow([&] {
        const HWND list_box = ListBox(list);
        std::vector<int> indexes(std::max<LRESULT>(SendMessageW(list_box, LB_GETSELCOUNT, 0, 0), 0));
        Send(list_box, LB_GETSELITEMS, indexes.size(), indexes.data());
        for (const int index : indexes)
            names.push_back(EntryText(list_box, index));
    });
    return names;
}

std::optional<Names> SelectAll(int list)
{
    std::optional<Names> names;
    WithWindow([&] {
        const bool empty = SendMessageW(ListBox(list), LB_GETCOUNT, 0, 0) == 0;
        if (empty || SendMessageW(ListBox(list), LB_SETSEL, TRUE, all_entries) != LB_ERR)
            names = SelectedNames(list);
    });
    return names;
}

}  // namespace vorp
