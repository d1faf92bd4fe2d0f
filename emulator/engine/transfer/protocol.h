// The host's side of an IND$FILE transfer: its requests arrive as structured fields, and each gets its answer.
//
//   GET:  open, (insert header, insert data)*, close, and the message
//   PUT:  open, (set cursor, get)* until we report the end of the file, close, and the message
//
// The message tells how the transfer went. It travels like a GET of one block, from a file of its own.
#pragma once

#include "emulator/engine/types.h"

/// Collects a request, and answers it once it is whole.
void wsf_ft(buf* buffer);
