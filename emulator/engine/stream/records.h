// Where the host's records enter the engine: decodes the command, and completes the record when it ends.
#pragma once

#include "emulator/engine/types.h"

/// Builds a new session's EBCDIC tables.
void init_3270ds(lu* session);

/// Takes the next buffer of a record, or the notice of its end, and gives it back to its pool.
void parse_ds(buf* buffer);
