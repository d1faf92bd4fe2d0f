// The Color dialog, in which the operator marks one of the nine colours and picks its value in the system's chooser.
#include "emulator/engine/session/session.h"
#include "emulator/resources/resource_ids.h"
#include "emulator/shell/dialogs/win32/choosers.h"
#include "emulator/shell/dialogs/win32/controls.h"
#include "emulator/shell/dialogs/win32/modal_dialog.h"
#include "emulator/shell/dialogs/win32/settings_dialogs.h"
#include "emulator/shell/win32/error_box.h"

namespace {

using Colors = std::array<ColorEntry, ColorCount>;

/// The chooser always has 16.
using CustomColors = std::array<COLORREF, 16>;

constexpr COLORREF white = RGB(255, 255, 255);

/// The chooser keeps the user's own colours here, from one visit to the next and for all sessions.
CustomColors cust_colors = [] {
    CustomColors colors;
    colors.fill(white);
    return colors;
}();

constexpr int check_box_of(int color)
{
    return IDC_COLOR_BLACK + color;
}

std::optional<int> first_marked_color(HWND dialog)
{
    for (int color = 0; color < ColorCount; ++color) {
        if (is_checked(dialog, check_box_of(color)))
            return color;
    }
    return std::nullopt;
}

void choose_color(HWND dialog, ColorEntry& entry)
{
    CHOOSECOLORA chooser{};
    chooser.lStructSize = sizeof chooser;
    chooser.hwndOwner = dialog;
    chooser.rgbResult = entry.rgbResult;
    chooser.lpCustColors = cust_colors.data();
    chooser.Flags = CC_RGBINIT | CC_SHOWHELP;
    if (run_chooser(chooser)) {
        entry.set = true;
        entry.rgbResult = chooser.rgbResult;
    }
}

void on_command(HWND dialog, Colors& draft, int id)
{
    if (id != IDC_COLOR_SELECT)
        return;
    if (const std::optional<int> marked = first_marked_color(dialog))
        choose_color(dialog, draft[*marked]);
    else
        stop_box(resource_string(IDS_INDICATE_COLOR));
    for (int color = 0; color < ColorCount; ++color)
        set_checked(dialog, check_box_of(color), false);
}

constexpr DialogForm color_form{IDD_COLOR, HelpContext::Colors, HelpContext::ColorChooser};
constexpr DialogProc<Colors> ColorDlgProc{.on_command = on_command};

}  // namespace

bool run_color_dialog(HWND owner, lu* session)
{
    Colors color_dlg = session->work_profile.colors;
    if (!run_modal(color_form, owner, ColorDlgProc, color_dlg))
        return false;
    session->work_profile.colors = color_dlg;
    return true;
}
