// The keys with which the operator chooses the colour, highlighting and character set of what is typed.
#pragma once

#include "emulator/engine/keyboard/keys.h"
#include "emulator/engine/types.h"

/// By `vkey`. Refused unless the host has selected that type of attribute for character reply mode.
void key_attribute_select(lu* session);

/// A colour's initial, I for the inherited colour, or keypad 1-8.
bool is_color_key(VirtualKey key);
