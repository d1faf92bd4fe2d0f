// The keyboard block: the cursor, the input modes, the tables for typing and printing, and the ruler.
#pragma once

#include "emulator/engine/keyboard/keys.h"
#include "emulator/engine/stream/attributes.h"
#include "emulator/engine/types.h"

#include <deque>
#include <string>
#include <vector>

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

/// A ruler has one character for each column: a scale, with marks in place of some of its characters.
constexpr const char* ruler80 = "0----+--<-1----+-_--2----+-_--3----+-_--4----+-_--5----+----6-*--+-->-7----+----";
constexpr const char* ruler132 = "0----+--<-1----+-_--2----+-_--3----+-_--4----+-_--5----+----6----+----7----+----"
                                 "8----+----9----+----0----+----1----+-*--2---->----3--";

struct RulerFlags {
    bool document_mode = false;
    bool word_wrap = false;
    bool editing = false;  ///< Only in document mode.
};

/// Which of the ruler's marks are tab stops as well, and whether the right margin wraps even without word wrap.
struct TabOptions {
    bool left_margin_is_stop = false;
    bool right_margin_is_stop = false;
    bool bell_is_stop = false;
    bool hard_margin = false;
};

struct kbcb {
    int cursor = 0;
    bool insert = false;
    ShiftState shift_state;
    Attributes char_attr;  ///< Given to typed characters, until the screen is erased.

    TranslationTable key_table{};
    PrintSequences print_seqs{};

    std::deque<key_event> typeahead;  ///< Keys held back while input is inhibited, oldest first.

    RulerFlags ruler_flags;
    std::string ruler = ruler80;         ///< The ruler in effect.
    std::string other_ruler = ruler132;  ///< The one for the other screen width.
    int ruler_col = 0;
    int home = 0;  ///< Where Home goes in document mode.
    TabOptions tab_opts;

    // Columns taken from the ruler. Text ends before the right margin, which always lies right of the left one.
    int left_margin = 0;
    int right_margin = 0;
    int bell_col = 0;  ///< 0 for none.
    std::vector<int> tabs;
};
