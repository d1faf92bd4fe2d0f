#include "emulator/shell/dialogs/win32/modal_dialog.h"

#include "emulator/resources/resource_ids.h"
#include "emulator/shell/dialogs/win32/controls.h"
#include "emulator/shell/win32/window_layout.h"

#include <commdlg.h>

namespace {

struct OpenDialog {
    const DialogForm& form;
    HWND owner;
    const BoundDialogProc& proc;
};

/// What the colour and font choosers send to their owner when their Help button is pressed.
UINT chooser_help_message()
{
    static const UINT message = RegisterWindowMessageA(HELPMSGSTRINGA);
    return message;
}

void on_init_dialog(HWND dialog, const OpenDialog& open)
{
    if (open.owner)
        center_dialog(dialog, open.owner);
    open.proc.on_init(dialog);
}

void on_command(HWND dialog, const OpenDialog& open, int id)
{
    switch (id) {
    case IDOK:
        if (open.proc.on_ok(dialog))
            EndDialog(dialog, TRUE);
        break;
    case IDCANCEL:
        EndDialog(dialog, FALSE);
        break;
    case IDC_HELP_BUTTON:
        show_help_context(dialog, open.form.help);
        break;
    default:
        open.proc.on_command(dialog, id);
    }
}

INT_PTR CALLBACK modal_dlg_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_INITDIALOG)
        SetWindowLongPtrA(dialog, DWLP_USER, lparam);
    const auto* open = reinterpret_cast<const OpenDialog*>(GetWindowLongPtrA(dialog, DWLP_USER));
    if (!open)
        return FALSE;

    if (message == WM_INITDIALOG)
        on_init_dialog(dialog, *open);
    else if (message == WM_COMMAND)
        on_command(dialog, *open, LOWORD(wparam));
    else if (message == chooser_help_message())
        show_help_context(dialog, open->form.chooser_help);
    else
        return FALSE;
    return TRUE;
}

}  // namespace

bool run_modal(const DialogForm& form, HWND owner, const BoundDialogProc& proc)
{
    const OpenDialog open{form, owner, proc};
    return DialogBoxParamA(res_inst, form.template_name, owner, modal_dlg_proc, reinterpret_cast<LPARAM>(&open)) ==
           TRUE;
}
