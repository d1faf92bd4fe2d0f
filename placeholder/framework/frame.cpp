#include "placeholder/framework/frame.h"

#include "placeholder/framework/application.h"

#include <cstdlib>

namespace framework {

bool Frame::create(UINT resource_id, std::unique_ptr<View> view, Document& document)
{
    view_ = std::move(view);
    accelerators_ = LoadAccelerators(GetModuleHandle(nullptr), MAKEINTRESOURCE(resource_id));
    if (!create_window({.basic = WS_OVERLAPPEDWINDOW, .resource_id = resource_id}) ||
        !view_->create(handle(), document, application().has_3d_look()))
        return false;
    fit_view();
    return true;
}

void Frame::present(const std::wstring& title)
{
    AssertValid();
    SetWindowText(handle(), title.c_str());
    if (!IsWindowVisible(handle()))
        ShowWindow(handle(), SW_SHOWDEFAULT);
    RedrawWindow(handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

bool Frame::translate_accelerator(MSG& message) const
{
    return handle() && TranslateAccelerator(handle(), accelerators_, &message);
}

void Frame::AssertValid() const
{
    Window::AssertValid();
    view_->AssertValid();
}

LRESULT Frame::on_message(UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_COMMAND:
        route_command(LOWORD(wparam));
        return 0;
    case WM_INITMENUPOPUP:
        if (const bool is_system_menu = HIWORD(lparam); is_system_menu)
            break;
        prepare_menu(reinterpret_cast<HMENU>(wparam));
        return 0;
    case WM_SIZE:
        fit_view();
        return 0;
    case WM_SETFOCUS:
        SetFocus(view_->handle());
        return 0;
    case WM_DESTROY:
        PostQuitMessage(EXIT_SUCCESS);
        return 0;
    }
    return Window::on_message(message, wparam, lparam);
}

// The more specific a target, the earlier its chance.
CommandTarget* Frame::target_of(UINT command)
{
    CommandTarget* const route[] = {view_.get(), &view_->document(), this, &application()};
    for (CommandTarget* target : route) {
        if (target->handles(command))
            return target;
    }
    return nullptr;
}

void Frame::route_command(UINT command)
{
    if (CommandTarget* target = target_of(command))
        target->run_command(command);
}

void Frame::prepare_menu(HMENU menu)
{
    constexpr UINT separator_id = 0;
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        const UINT command = GetMenuItemID(menu, position);
        if (command != separator_id && !GetSubMenu(menu, position))
            EnableMenuItem(menu, position, MF_BYPOSITION | (target_of(command) ? MF_ENABLED : MF_GRAYED));
    }
    application().recent_files().show_in(menu);
}

void Frame::fit_view() const
{
    RECT client{};
    GetClientRect(handle(), &client);
    MoveWindow(view_->handle(), 0, 0, client.right, client.bottom, TRUE);
}

}  // namespace framework
