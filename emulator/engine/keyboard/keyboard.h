// What the rest of the emulator needs of the operator's input.
#pragma once

#include "emulator/engine/keyboard/kbcb.h"

/// Takes a key, character or button message of a session's window. False when the system should handle it instead.
bool route_input(lu* session, const key_event& event);

/// Handles a key, or holds it back while input is inhibited. Without an event it only replays those held back.
void process_keystroke(lu* session, const key_event* event);

bool has_typeahead(const lu* session);
void discard_typeahead(lu* session);

/// Puts the cursor into the first input field.
void cursor_home(lu* session);
