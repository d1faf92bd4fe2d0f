// The keyboard block: the cursor, the input modes, the tables for typing and printing, and the ruler.
#pragma once

#include "emulator/engine/stream/attributes.h"
#include "emulator/engine/types.h"

#include <string>

/// One window message of the keyboard or the pointer.
struct key_event {
    std::uint32_t message = 0;
    std::uint32_t wparam = 0;
    std::uint32_t lparam = 0;
};

struct ShiftState {
    bool left_shift = false;
    bool right_shift = false;
    bool caps_lock = false;
    bool left_ctrl = false;
    bool right_ctrl = false;
};

constexpr bool is_upshift(const ShiftState& state)
{
    return state.left_shift || state.right_shift || state.caps_lock;
}

/// What a print command is given for one display code.
struct PrintSequence {
    std::uint8_t count = 0;
    std::array<std::uint8_t, 8> bytes{};
};

using PrintSequences = std::array<PrintSequence, 256>;

struct kbcb {
    int cursor = 0;
    bool insert = false;
    ShiftState shift_state;
    Attributes char_attr;  ///< Given to typed characters.

    TranslationTable key_table{};
    PrintSequences print_seqs{};

    std::string ruler;  ///< The ruler in effect.
    int ruler_col = 0;
};
