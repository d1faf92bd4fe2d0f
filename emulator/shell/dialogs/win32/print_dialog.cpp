// The Print dialog, which sets where a session's screen prints go, and prints the screen.
#include "emulator/engine/session/session.h"
#include "emulator/engine/transfer/screen_print.h"
#include "emulator/resources/resource_ids.h"
#include "emulator/shell/dialogs/win32/controls.h"
#include "emulator/shell/dialogs/win32/dialogs.h"
#include "emulator/shell/dialogs/win32/modal_dialog.h"

namespace {

void show_destination(HWND dialog, prcb& settings)
{
    show_text_field(dialog, IDC_PRINT_COMMAND, settings.command);
    show_text_field(dialog, IDC_PRINT_FILE, settings.file);
    set_checked(dialog, IDC_PRINT_TO_COMMAND, settings.to_command);
    set_checked(dialog, IDC_PRINT_TO_FILE, settings.to_file);
}

bool read_destination(HWND dialog, prcb& settings)
{
    settings.command = control_text(dialog, IDC_PRINT_COMMAND);
    settings.file = control_text(dialog, IDC_PRINT_FILE);
    settings.to_command = is_checked(dialog, IDC_PRINT_TO_COMMAND);
    settings.to_file = is_checked(dialog, IDC_PRINT_TO_FILE);
    return true;
}

constexpr DialogProc<prcb> PrintDlgProc{show_destination, read_destination};

}  // namespace

void run_print_dialog(lu* session)
{
    if (!run_modal({IDD_PRINT, HelpContext::Print}, session->hwnd, PrintDlgProc, session->prcb))
        return;
    session->flags.print_to_file = session->prcb.to_file;
    print_screen_and_report(session);
}
