// The status-line block: which messages are set, and the values that they show.
#pragma once

#include "emulator/engine/status/messages.h"
#include "emulator/engine/types.h"

#include <bitset>
#include <optional>

/// The status window with its bitmap and symbols.
struct StatusSurface;

struct InhibitMessage {
    StatusMessage message;
    int value;
};

struct slcb {
    std::bitset<status_message_count> messages;
    bool shows_cursor_position = false;
    bool text_mode = false;  ///< The ruler stands in place of the messages.

    int accent = 0;
    int cursor_row = 0;
    int cursor_col = 0;
    int indicator_color = 0;
    int time_a = 0;
    int time_b = 0;
    int check_number = 0;
    int comm_number = 0;
    int printer_number = 0;

    std::optional<InhibitMessage> inhibit_current;
    std::optional<InhibitMessage> inhibit_pending;  ///< Takes over when the current one ends.

    Opaque<StatusSurface> surface;
};
