// The keys that hand the screen to the host (Enter, PF, PA and Clear), and Reset.
#pragma once

#include "emulator/engine/stream/codes.h"
#include "emulator/engine/types.h"

/// Sends the attention identifier for `pfkey` or, when that is 0, for `vkey`. With Shift some PF keys are local.
void key_aid(lu* session);

/// F1-F24 in `vkey`, with Ctrl for the upper twelve PF keys and with Ctrl and Shift for the typing attributes.
void key_function(lu* session);

void key_clear(lu* session);

/// Ends insert mode and the input-inhibit message in charge. Ignored while the host owes an answer.
void key_reset(lu* session);

/// Locks the keyboard and sends the read for an attention identifier.
void send_aid(lu* session, Aid aid);
