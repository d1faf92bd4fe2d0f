// The host's side of an IND$FILE transfer: its requests arrive as structured fields, and each gets its answer.
#pragma once

#include "emulator/engine/types.h"

void wsf_ft(buf* buffer);
