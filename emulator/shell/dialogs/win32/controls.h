// What every dialog does with its controls: texts, numbers, check boxes, drop-down lists and the Help button.
#pragma once

#include "common/check_boxes.h"
#include "emulator/engine/types.h"
#include "emulator/shell/dialogs/win32/help_contexts.h"
#include "emulator/shell/win32/application.h"

#include <string>

inline std::string control_text(HWND dialog, int id)
{
    const HWND control = GetDlgItem(dialog, id);
    std::string text(GetWindowTextLengthA(control) + 1, '\0');
    text.resize(GetWindowTextA(control, text.data(), static_cast<int>(text.size())));
    return text;
}

inline void set_control_text(HWND dialog, int id, std::string_view text)
{
    SetDlgItemTextA(dialog, id, std::string{text}.c_str());
}

/// Keeps the user from typing more than that many characters into an edit field.
inline void limit_control_text(HWND dialog, int id, std::size_t limit)
{
    SendDlgItemMessageA(dialog, id, EM_LIMITTEXT, limit, 0);
}

/// Shows a text in an edit field that takes no more than fits back.
template <std::size_t Size>
void show_text_field(HWND dialog, int id, const FixedText<Size>& text)
{
    limit_control_text(dialog, id, Size - 1);
    set_control_text(dialog, id, text.view());
}

inline void set_read_only(HWND dialog, int id, bool read_only)
{
    SendDlgItemMessageA(dialog, id, EM_SETREADONLY, read_only, 0);
}

/// 0 when the text is no number.
inline int control_number(HWND dialog, int id)
{
    return static_cast<int>(GetDlgItemInt(dialog, id, nullptr, TRUE));
}

inline void set_control_number(HWND dialog, int id, int number)
{
    SetDlgItemInt(dialog, id, number, TRUE);
}

/// CB_ERR selects none.
inline void select_combo_entry(HWND dialog, int id, int index)
{
    SendDlgItemMessageA(dialog, id, CB_SETCURSEL, index, 0);
}

inline void add_combo_entry(HWND dialog, int id, const char* entry)
{
    SendDlgItemMessageA(dialog, id, CB_INSERTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(entry));
}

/// Adds a range of texts to a combo box, in their order, and selects one by its index.
template <typename Entries>
void fill_combo(HWND dialog, int id, const Entries& entries, int selection)
{
    for (const char* entry : entries)
        add_combo_entry(dialog, id, entry);
    select_combo_entry(dialog, id, selection);
}

/// The index of the selected entry, or CB_ERR.
inline int combo_selection(HWND dialog, int id)
{
    return static_cast<int>(SendDlgItemMessageA(dialog, id, CB_GETCURSEL, 0, 0));
}

inline void show_help_context(HWND dialog, HelpContext context)
{
    const UINT command = context == HelpContext::Contents ? HELP_CONTENTS : HELP_CONTEXT;
    WinHelpA(dialog, help_path.c_str(), command, static_cast<DWORD>(context));
}

/// A box with the error icon, which holds up the dialog until it is answered.
inline void dialog_error_box(HWND dialog, const std::string& text)
{
    MessageBoxA(dialog, text.c_str(), nullptr, MB_OK | MB_ICONERROR);
}
