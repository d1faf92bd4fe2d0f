// Sorts a window's input messages. Windows reports most keys twice, as a key and as a character, and only one of the
// two may count.
#include "emulator/engine/keyboard/attention.h"
#include "emulator/engine/keyboard/attribute_keys.h"
#include "emulator/engine/keyboard/keyboard.h"
#include "emulator/engine/keyboard/modifiers.h"
#include "emulator/engine/keyboard/pointer.h"
#include "emulator/engine/platform.h"
#include "emulator/engine/session/session.h"

namespace {

using enum VirtualKey;

/// Those that count without Ctrl, though they give no character.
constexpr VirtualKey keys_without_character[]{Clear, Shift, Pause, CapsLock, Home,  Left,
                                              Up,    Right, Down,  Insert,   Delete};

/// What keypad 1-8 are without Num Lock.
constexpr VirtualKey keypad_motion_keys[]{End, Down, PageDown, Left, Clear, Right, Home, Up};

constexpr std::uint32_t scroll_lock_scan_code = 0x46;
constexpr std::uint8_t delete_character = 0x7F;

void pass_on(lu* session, const key_event& event)
{
    session->key = event;
    process_keystroke(session, &session->key);
}

/// With Ctrl, both Pause and Scroll Lock arrive as Break.
key_event with_break_resolved(key_event event)
{
    if (key_of(event) == Break) {
        const std::uint32_t physical_key = event.lparam & (key_data::scan_code | key_data::extended);
        const bool scroll_lock = physical_key == scroll_lock_scan_code << key_data::scan_code_shift;
        event.wparam = static_cast<std::uint32_t>(scroll_lock ? ScrollLock : Pause);
    }
    return event;
}

/// The digit key, when the event is one of keypad 1-8 with Shift. Shift makes those motion keys, and under Num Lock
/// Windows even pretends that it is not held.
VirtualKey shifted_keypad_digit(const key_event& event)
{
    const VirtualKey key = key_of(event);
    if (key >= Keypad1 && key <= Keypad8)
        return shift_held() ? key : None;

    const auto* const found = std::find(std::begin(keypad_motion_keys), std::end(keypad_motion_keys), key);
    if (found == std::end(keypad_motion_keys) || is_extended(event) || !(shift_held() || is_key_toggled(NumLock)))
        return None;
    return static_cast<VirtualKey>(static_cast<int>(Keypad1) + (found - keypad_motion_keys));
}

void route_ctrl_key(lu* session, const key_event& event)
{
    // After a press of Scroll Lock, Wine makes up a second one to switch the lock off again.
    if (session->vkey == ScrollLock && !is_key_toggled(ScrollLock))
        return;
    if (const VirtualKey digit = shifted_keypad_digit(event); digit != None) {
        session->vkey = digit;
        return key_attribute_select(session);
    }
    if (is_color_key(session->vkey) && session->vkey < Keypad0)
        key_attribute_select(session);
    pass_on(session, with_break_resolved(event));
}

void route_key_down(lu* session, const key_event& event)
{
    const VirtualKey key = session->vkey = key_of(event);
    if (key == PrintScreen)
        return;  // See route_key_up.
    if (function_key_number(key) != 0)
        key_function(session);  // Never held back, even while input is inhibited.
    else if (ctrl_held())
        route_ctrl_key(session, event);
    else if (std::count(std::begin(keys_without_character), std::end(keys_without_character), key) != 0)
        pass_on(session, event);
}

/// Print Screen acts on its release, because Windows keeps the press to itself.
void route_key_up(lu* session, const key_event& event)
{
    if (key_of(event) == Shift || key_of(event) == PrintScreen)
        pass_on(session, event);
}

/// Whether a character only repeats the Ctrl combination just handled: Ctrl+I gives a Tab, and under Wine the keypad
/// and Backspace give their characters even with Ctrl.
bool is_echo(const lu* session)
{
    const VirtualKey key = key_of(session->key);
    return ctrl_held() && session->key.message == input_message::key_down &&
           (key == I || key == Backspace || (key >= Keypad0 && key <= Divide));
}

/// Such a character enters nothing, so it must not be refused as input in the wrong place either.
bool is_unmapped_control(const lu* session, const key_event& event)
{
    const std::uint8_t character = character_of(event);
    return is_text(event) && (character < ' ' || character == delete_character) &&
           session->kbcb.key_table[character] == display_code::null;
}

}  // namespace

bool route_input(lu* session, const key_event& event)
{
    switch (event.message) {
    case input_message::key_down:
        route_key_down(session, event);
        return true;
    case input_message::key_up:
        route_key_up(session, event);
        return true;
    case input_message::character:
        if (!is_echo(session) && !is_unmapped_control(session, event))
            pass_on(session, event);
        return true;
    case input_message::system_key_down:
        if (!is_f1_to_f12(key_of(event)))
            return false;
        pass_on(session, event);
        return true;
    case input_message::left_button_down:
    case input_message::middle_button_down:
    case input_message::right_button_down:
        session->key = event;
        mouse_button(session);
        return true;
    default:
        return false;
    }
}
