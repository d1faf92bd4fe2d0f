// What every dialog does with its controls: texts, drop-down lists and the Help button.
#pragma once

#include "emulator/shell/application.h"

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
    SendDlgItemMessageA(dialog, id, CB_SETCURSEL, selection, 0);
}

/// The index of the selected entry, or CB_ERR.
inline int combo_selection(HWND dialog, int id)
{
    return static_cast<int>(SendDlgItemMessageA(dialog, id, CB_GETCURSEL, 0, 0));
}

/// Opens a topic of the help file. False when the help viewer can't be started.
inline bool show_help_context(HWND dialog, DWORD context)
{
    return WinHelpA(dialog, help_path.c_str(), HELP_CONTEXT, context) != FALSE;
}
