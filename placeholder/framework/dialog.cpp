#include "placeholder/framework/dialog.h"

namespace framework {

const MessageMap Dialog::message_map{
    &CommandTarget::message_map,
    {
        on_command(IDOK, &Dialog::accept),
        on_command(IDCANCEL, &Dialog::cancel),
    },
};

INT_PTR Dialog::show_modal(HWND owner)
{
    return DialogBoxParam(GetModuleHandle(nullptr), MAKEINTRESOURCE(template_id_), owner, dialog_procedure,
                          reinterpret_cast<LPARAM>(this));
}

INT_PTR CALLBACK Dialog::dialog_procedure(HWND handle, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_INITDIALOG) {
        reinterpret_cast<Dialog*>(lparam)->attach(handle);
        return TRUE;
    }
    auto* dialog = reinterpret_cast<Dialog*>(GetWindowLongPtr(handle, DWLP_USER));
    return message == WM_COMMAND && dialog && dialog->run_command(LOWORD(wparam));
}

void Dialog::attach(HWND handle)
{
    handle_ = handle;
    SetWindowLongPtr(handle, DWLP_USER, reinterpret_cast<LONG_PTR>(this));
    DoDataExchange(Exchange::ToControls);
}

void Dialog::accept()
{
    DoDataExchange(Exchange::FromControls);
    EndDialog(handle_, IDOK);
}

void Dialog::cancel()
{
    EndDialog(handle_, IDCANCEL);
}

}  // namespace framework
