// Document mode and its ruler: the keys that switch the modes, and those that edit the ruler on the status line.
#pragma once

#include "emulator/engine/keyboard/keys.h"
#include "emulator/engine/types.h"

/// By `vkey`: F1 switches document mode, F2 word wrap and F3 ruler editing.
void ruler_function_key(lu* session);

void ruler_edit_key(lu* session, const key_event& event);

/// Puts the ruler for the screen's width into effect. The host may change that width between any two keys.
void choose_ruler(lu* session);

/// Beeps, if the ruler has a bell column and the profile allows it.
void ring_column_bell(const lu* session);
