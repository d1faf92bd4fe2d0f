// The keys, modifiers and buttons of an operator at a US keyboard.
#pragma once

#include "emulator/engine/keyboard/keys.h"

/// A key of the keyboard: `Key::F3`, `Key::Tab`, or any other `VirtualKey`. The motion keys are those of the separate
/// block, and `Key::Return` is the one in the main block.
struct Key {
    using enum VirtualKey;

    constexpr Key(VirtualKey key)
        : Key{key, (key >= PageUp && key <= Down) || key == Insert || key == Delete || key == Divide}
    {
    }
    constexpr Key(VirtualKey key, bool is_extended) : code{key}, extended{is_extended} {}

    /// A letter in upper case, or a digit of the main block.
    static constexpr Key labelled(char label) { return static_cast<VirtualKey>(label); }

    /// The keypad's twin of a motion key.
    static constexpr Key on_keypad(VirtualKey key) { return {key, false}; }

    /// The keypad's, which is the 3270's Enter.
    static const Key Enter;

    VirtualKey code;
    bool extended;
};

inline constexpr Key Key::Enter{VirtualKey::Return, true};

struct Modifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

constexpr Modifiers with_shift{.shift = true};
constexpr Modifiers with_ctrl{.ctrl = true};
constexpr Modifiers with_alt{.alt = true};
constexpr Modifiers with_ctrl_shift{.shift = true, .ctrl = true};

enum class Button : std::uint32_t {
    Left = input_message::left_button_down,
    Middle = input_message::middle_button_down,
    Right = input_message::right_button_down,
};
