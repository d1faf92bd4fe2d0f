// Which 3270 function each key stands for.
#pragma once

#include "emulator/engine/keyboard/keys.h"
#include "emulator/engine/types.h"

/// Performs a key's function, with the modifiers that are held now.
void dispatch_key(lu* session, const key_event& event);

/// Whether the key, with the modifiers that are held now, is ATTN.
bool is_attn_key(VirtualKey key);
