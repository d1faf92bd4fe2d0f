// Screens on which the keyboard's tests type.
#pragma once

#include "tests/support/engine/terminal.h"

constexpr std::uint8_t numeric_field = field_bit::numeric;
constexpr std::uint8_t autoskip_field = field_bit::autoskip;

/// Input fields at 11-15, 31-35 and (numeric) 91-95, with the cursor in the first. The first ends in an autoskip
/// field and the second in a plain protected one; an empty input field lies at 50.
inline Bytes form()
{
    return erase_write(restore_keyboard) + field(0, protected_field) + ebcdic("NAME") + field(10, unprotected) +
           field(16, autoskip_field) + field(30, unprotected) + field(36, protected_field) + field(50, unprotected) +
           field(51, protected_field) + field(90, numeric_field) + field(96, autoskip_field) + cursor_at(11);
}

/// The host moves the cursor.
inline void place_cursor(Terminal& terminal, int position)
{
    terminal.host_sends(plain_write(restore_keyboard) + cursor_at(position));
}

inline bool modified(const Terminal& terminal, int attribute)
{
    return is_modified(terminal.session->screen[attribute]);
}
