/*
 * Reads the modifier keys from the platform and keeps the session's shift state, from which the
 * upshift and numeric indicators follow. key_shift_state stores the keys first and then calls
 * update_numeric_field, because the lock test there reads the stored state and not the keyboard.
 */
#include "emulator/engine/keyboard/modifiers.h"

#include "emulator/engine/keyboard/fields.h"
#include "emulator/engine/platform.h"
#include "emulator/engine/status/status_line.h"

bool shift_held()
{
    return is_key_held(VirtualKey::Shift);
}

bool ctrl_held()
{
    return is_key_held(VirtualKey::Ctrl) && !is_key_held(VirtualKey::Alt);
}

void key_shift_state(lu* session)
{
    ShiftState& state = session->kbcb.shift_state;
    if (session->vkey == VirtualKey::Shift) {
        // Both sides are read afresh, so letting go of one Shift key leaves the other recorded as
        // held.
        state.left_shift = is_key_held(VirtualKey::LeftShift);
        state.right_shift = is_key_held(VirtualKey::RightShift);
    }
    else if (session->vkey == VirtualKey::Ctrl) {
        state.left_ctrl = is_key_held(VirtualKey::LeftCtrl);
        state.right_ctrl = is_key_held(VirtualKey::RightCtrl);
    }
    else if (session->vkey == VirtualKey::CapsLock) {
        state.caps_lock = is_key_toggled(VirtualKey::CapsLock);
    }

    show_indicator(session, StatusMessage::Upshift, is_upshift(state));
    update_numeric_field(session);
}

void update_numeric_field(lu* session)
{
    locate_field(session);
    // cur_fa is consulted only on a formatted screen; on an unformatted one the flag is false,
    // whatever cell cur_fa names.
    session->flags.numeric_field = session->flags.formatted && is_numeric(session->screen[session->cur_fa]);

    // Clearing a message blanks its place, in which upshift may be showing.
    if (numeric_lock_applies(session))
        set_status(session, StatusMessage::NumericField);
    else if (session->slcb.messages[number_of(StatusMessage::NumericField)])
        clear_status(session, StatusMessage::NumericField);
}

bool numeric_lock_applies(const lu* session)
{
    return session->flags.numeric_field && session->profile.numlock && !is_upshift(session->kbcb.shift_state);
}
