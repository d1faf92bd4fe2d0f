// Sets and clears the messages of the status line. The input-inhibit messages stack by priority, and keep the
// keyboard locked until they are ended.
#pragma once

#include "emulator/engine/status/messages.h"
#include "emulator/engine/types.h"

/// Sets or clears a message and draws it. Only the response times use `value2`.
void status_line(lu* session, StatusMessage message, int value, int value2, bool set);

inline void set_status(lu* session, StatusMessage message, int value = 0)
{
    status_line(session, message, value, 0, true);
}

inline void clear_status(lu* session, StatusMessage message)
{
    status_line(session, message, 0, 0, false);
}

inline void show_indicator(lu* session, StatusMessage message, bool on)
{
    status_line(session, message, 0, 0, on);
}

/// Ends the input-inhibit message in charge. The pending one takes over; without one the keyboard is unlocked.
void restore_inhibit_message(lu* session);

void clear_sl_group(lu* session, StatusGroup group);
