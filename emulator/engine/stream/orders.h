// The characters and orders that make up the body of a write.
#pragma once

#include "emulator/engine/types.h"

/// Takes characters and orders for as long as the buffer and the write go on.
void process_write_data(buf* buffer);

/// Nulls the unprotected cells from `start` up to `stop`, wrapping; all of them when the two are the same.
void erase_unprotected(lu* session, int start, int stop);
