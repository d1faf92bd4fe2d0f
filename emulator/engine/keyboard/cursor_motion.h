// The keys that move the cursor. `cursor_home`, which the host's commands need too, is declared in keyboard.h.
#pragma once

#include "emulator/engine/keyboard/fields.h"

/// Does what the key in `vkey` stands for: a motion, or Clear.
void cursor_key(lu* session);

/// Tab and Back Tab: between input fields or, in document mode, between the ruler's stops.
void tab_field(lu* session, Heading direction);

/// Tab from field to field, whatever the mode. Only on a formatted screen.
void tab_to_input_field(lu* session, Heading direction);

void new_line(lu* session);
void cursor_up_down(lu* session, Heading direction);
void cursor_left_right(lu* session, Heading direction);
void cursor_word(lu* session, Heading direction);
