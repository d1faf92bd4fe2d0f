// The Font dialog, in which the operator marks any of a profile's three fonts and picks one for them in the system's
// chooser.
#include "emulator/engine/session/session.h"
#include "emulator/resources/resource_ids.h"
#include "emulator/shell/dialogs/win32/choosers.h"
#include "emulator/shell/dialogs/win32/controls.h"
#include "emulator/shell/dialogs/win32/modal_dialog.h"
#include "emulator/shell/dialogs/win32/settings_dialogs.h"
#include "emulator/shell/profile_record.h"
#include "emulator/shell/win32/error_box.h"

#include <bit>

namespace {

/// By `FontUse`.
constexpr std::array<int, FontCount> check_boxes{IDC_FONT_DISPLAY, IDC_FONT_ALTERNATE, IDC_FONT_STATUS};

constexpr DWORD terminal_font_flags = CF_SCREENFONTS | CF_SHOWHELP | CF_ANSIONLY | CF_FIXEDPITCHONLY;

struct FontDialog {
    FontArea draft;
    bool has_fonts;  ///< The machine's new default profile has none yet that the chooser could start from.
};

struct FontChoice {
    StoredFont font;
    StoredFontChooser results;
};

StoredFontChooser results_of(const CHOOSEFONTA& chooser)
{
    StoredFontChooser results{};
    results.size = sizeof results;
    results.point_size = chooser.iPointSize;
    results.flags = chooser.Flags;
    results.color = chooser.rgbColors;
    results.font_type = chooser.nFontType;
    return results;
}

std::optional<FontChoice> choose_font(HWND dialog, const FontDialog& state, int use)
{
    const WindowDC dc{dialog};
    auto font = std::bit_cast<LOGFONTA>(state.draft.font[use]);
    CHOOSEFONTA chooser{};
    chooser.lStructSize = sizeof chooser;
    chooser.hwndOwner = dialog;
    chooser.hDC = dc.get();
    chooser.lpLogFont = &font;
    chooser.Flags = terminal_font_flags | (state.has_fonts ? CF_INITTOLOGFONTSTRUCT : 0);
    if (!run_chooser(chooser))
        return std::nullopt;
    return FontChoice{std::bit_cast<StoredFont>(font), results_of(chooser)};
}

std::vector<int> marked_fonts(HWND dialog)
{
    std::vector<int> marked;
    for (int use = 0; use < FontCount; ++use) {
        if (is_checked(dialog, check_boxes[use]))
            marked.push_back(use);
    }
    return marked;
}

/// One choice serves all the marked fonts. The chooser starts from the last of them.
void select_fonts(HWND dialog, FontDialog& state)
{
    const std::vector<int> marked = marked_fonts(dialog);
    if (marked.empty()) {
        stop_box(resource_string(IDS_INDICATE_FONTS));
        return;
    }
    const std::optional<FontChoice> choice = choose_font(dialog, state, marked.back());
    for (const int use : marked) {
        set_checked(dialog, check_boxes[use], false);
        if (choice) {
            state.draft.font_chosen[use] = true;
            state.draft.font[use] = choice->font;
            state.draft.font_chooser[use] = choice->results;
        }
    }
}

void show_symbol_file(HWND dialog, FontDialog& state)
{
    show_text_field(dialog, IDC_FONT_SYMBOL_FILE, state.draft.sl_symbols);
}

bool read_symbol_file(HWND dialog, FontDialog& state)
{
    state.draft.sl_symbols = control_text(dialog, IDC_FONT_SYMBOL_FILE);
    return true;
}

void on_command(HWND dialog, FontDialog& state, int id)
{
    if (id == IDC_FONT_SELECT)
        select_fonts(dialog, state);
}

constexpr DialogProc<FontDialog> FontDlgProc{show_symbol_file, read_symbol_file, on_command};

}  // namespace

bool run_font_dialog(HWND owner, lu* session)
{
    FontArea& fonts = (session ? session->work_profile : sys_profile).fonts;
    const DialogForm form{IDD_FONT, session ? HelpContext::Fonts : HelpContext::Contents, HelpContext::FontChooser};
    FontDialog font_dlg{fonts, session != nullptr};
    if (!run_modal(form, owner, FontDlgProc, font_dlg))
        return false;
    fonts = font_dlg.draft;
    return true;
}
