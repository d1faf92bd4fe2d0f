// The shape of the cursor and its blinking. What the portable core needs of the cursor is in platform.h.
#pragma once

#include "emulator/engine/types.h"

void cursor_blink_on(lu* session);
void cursor_blink_off(lu* session);
void cursor_block(lu* session);
void cursor_underline(lu* session);
