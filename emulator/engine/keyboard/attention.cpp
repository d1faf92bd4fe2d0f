/*
 * Turns attention keys into an identifier and starts the read that sends it. `key_function` stores
 * a PF number in `pfkey`, `key_aid` consumes it or falls back on `vkey`, and `send_aid` shows the
 * busy status and records the identifier in `dscb.aid`. `key_reset` tests that same field to tell
 * whether an answer is outstanding.
 */
#include "emulator/engine/keyboard/attention.h"

#include "emulator/engine/keyboard/attribute_keys.h"
#include "emulator/engine/keyboard/editing.h"
#include "emulator/engine/keyboard/modifiers.h"
#include "emulator/engine/keyboard/ruler.h"
#include "emulator/engine/status/status_line.h"
#include "emulator/engine/stream/presentation_space.h"
#include "emulator/engine/stream/reads.h"
#include "emulator/engine/transfer/screen_print.h"

#include <utility>

namespace {

// Indexed by the PF number less one, so only 1 to 24 may be looked up.
constexpr std::array<std::uint8_t, 24> pf_aids{
    0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7, 0xF8, 0xF9, 0x7A, 0x7B, 0x7C,
    0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xC6, 0xC7, 0xC8, 0xC9, 0x4A, 0x4B, 0x4C,
};

constexpr int pf_keys_per_row = 12;
constexpr int last_ruler_pf_key = 3;
constexpr int cursor_position_pf_key = 10;

Aid aid_of_key(VirtualKey key)
{
    switch (key) {
    case VirtualKey::Clear:
    case VirtualKey::Insert:
    case VirtualKey::Digit0:
    case VirtualKey::Keypad0:
        return Aid::Clear;
    case VirtualKey::NumLock:  // No binding leads here, so PA1 is never sent.
        return Aid::Pa1;
    case VirtualKey::Divide:
        return Aid::Pa2;
    case VirtualKey::Multiply:
        return Aid::Pa3;
    default:
        return Aid::Enter;
    }
}

void toggle_cursor_position(lu* session)
{
    bool& shown = session->slcb.shows_cursor_position;
    shown = !shown;
    status_line(session, StatusMessage::CursorPosition, session->kbcb.cursor, 0, shown);
}

// Takes the number as a parameter because `key_aid` has already zeroed `session->pfkey`. Other
// keys, including those with number 0, are refused.
void shifted_attention_key(lu* session, int pfkey)
{
    if (pfkey >= 1 && pfkey <= last_ruler_pf_key)
        ruler_function_key(session);
    else if (pfkey == cursor_position_pf_key)
        toggle_cursor_position(session);
    else
        set_status(session, StatusMessage::What);
}

}  // namespace

void key_aid(lu* session)
{
    // Zeroed even when nothing is sent; a number left behind would turn the next Enter into a PF
    // key.
    const int pfkey = std::exchange(session->pfkey, 0);
    if (shift_held())
        shifted_attention_key(session, pfkey);
    else if (session->state == SessionState::InSession)
        send_aid(session, pfkey != 0 ? Aid{pf_aids[pfkey - 1]} : aid_of_key(session->vkey));
}

void key_function(lu* session)
{
    const bool upper_row = is_f1_to_f12(session->vkey) && ctrl_held();
    if (upper_row && shift_held())
        return key_attribute_select(session);

    // Ctrl+F3 gives 3 + 12 = 15. Ctrl adds nothing to F13 and above, which keeps the result within
    // 24.
    session->pfkey = function_key_number(session->vkey) + (upper_row ? pf_keys_per_row : 0);
    key_aid(session);
}

void key_clear(lu* session)
{
    // Refused before the screen is gone, since the host would never hear of it.
    if (shift_held())
        return set_status(session, StatusMessage::What);

    set_status(session, StatusMessage::SystemBusy);
    erase_ps(session, ScreenSize::Default);
    if (session->state == SessionState::InSession)
        key_aid(session);
    else
        restore_inhibit_message(session);
}

void key_reset(lu* session)
{
    // Outside a session a leftover identifier does not block Reset.
    if (session->state == SessionState::InSession && session->dscb.aid != Aid::None)
        return;

    set_insert_mode(session, false);
    restore_inhibit_message(session);
    show_printer_assignment(session);
}

void send_aid(lu* session, Aid aid)
{
    set_insert_mode(session, false);
    set_status(session, StatusMessage::SystemBusy);
    // Stored before the read starts, since `process_read` is not passed the identifier.
    session->dscb.aid = aid;
    process_read(session, Send::Now);
}
