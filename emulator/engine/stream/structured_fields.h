// Splits a Write Structured Field record into its fields, and hands each body to the handler for its identifier.
//
// A handler is called with at least one byte to take (see reader.h), and again for each further buffer, until it has
// taken the whole field or reported an error.
#pragma once

#include "emulator/engine/types.h"

void process_wsf(buf* buffer);
