// Graphic input: a request block from the host arms it, and the next read reports the graphics cursor.
#pragma once

#include "emulator/engine/types.h"

/// Takes the next bytes of a data unit's body, which is a request block.
void gr_request_block_hdr(buf* buffer);
