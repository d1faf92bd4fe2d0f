// Keys and input messages, by the numbers that Windows gives them.
#pragma once

#include <cstdint>

enum class VirtualKey : std::uint32_t {
    None = 0x00,
    Break = 0x03,
    Backspace = 0x08,
    Tab = 0x09,
    Clear = 0x0C,  ///< Keypad 5 without Num Lock.
    Return = 0x0D,
    Shift = 0x10,
    Ctrl = 0x11,
    Alt = 0x12,
    Pause = 0x13,
    CapsLock = 0x14,
    Escape = 0x1B,
    PageUp = 0x21,
    PageDown,
    End,
    Home,
    Left,
    Up,
    Right,
    Down,
    PrintScreen = 0x2C,
    Insert,
    Delete,
    // clang-format off
    Digit0 = '0', Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    B = 'B', G = 'G', I = 'I', P = 'P', R = 'R', T = 'T', W = 'W', Y = 'Y',
    Keypad0 = 0x60, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    Multiply = 0x6A, Decimal = 0x6E, Divide = 0x6F,
    F1 = 0x70, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, F24 = 0x87,
    // clang-format on
    NumLock = 0x90,
    ScrollLock,
    LeftShift = 0xA0,
    RightShift,
    LeftCtrl,
    RightCtrl,
};

/// 1 for F1 up to 24 for F24; 0 for any other key.
constexpr int function_key_number(VirtualKey key)
{
    const bool is_function_key = key >= VirtualKey::F1 && key <= VirtualKey::F24;
    return is_function_key ? static_cast<int>(key) - static_cast<int>(VirtualKey::F1) + 1 : 0;
}

constexpr bool is_f1_to_f12(VirtualKey key)
{
    return key >= VirtualKey::F1 && key <= VirtualKey::F12;
}

namespace input_message {
constexpr std::uint32_t key_down = 0x0100;
constexpr std::uint32_t key_up = 0x0101;
constexpr std::uint32_t character = 0x0102;
constexpr std::uint32_t system_key_down = 0x0104;
constexpr std::uint32_t system_key_up = 0x0105;
constexpr std::uint32_t left_button_down = 0x0201;
constexpr std::uint32_t right_button_down = 0x0204;
constexpr std::uint32_t middle_button_down = 0x0207;
}  // namespace input_message

/// The fields of a key message's `lparam`.
namespace key_data {
constexpr int scan_code_shift = 16;
constexpr std::uint32_t scan_code = 0xFFu << scan_code_shift;
constexpr std::uint32_t extended = 1u << 24;  ///< Tells the keypad's Enter, and the separate cursor keys, from twins.
}  // namespace key_data

/// One window message of the keyboard or the pointer.
struct key_event {
    std::uint32_t message = 0;
    std::uint32_t wparam = 0;
    std::uint32_t lparam = 0;
};

constexpr bool is_extended(const key_event& event)
{
    return (event.lparam & key_data::extended) != 0;
}

/// The key of an event, or none for typed text. Characters and keys share their numbers ('.' is Delete), and only
/// four characters mean the key of the same number.
constexpr VirtualKey key_of(const key_event& event)
{
    using enum VirtualKey;
    const auto key = static_cast<VirtualKey>(event.wparam);
    const bool is_key =
        event.message != input_message::character || key == Backspace || key == Tab || key == Return || key == Escape;
    return is_key ? key : None;
}

constexpr bool is_text(const key_event& event)
{
    return event.message == input_message::character && key_of(event) == VirtualKey::None;
}

constexpr std::uint8_t character_of(const key_event& event)
{
    return static_cast<std::uint8_t>(event.wparam);
}
