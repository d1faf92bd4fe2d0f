// The Load Programmed Symbols structured field.
#pragma once

#include "emulator/engine/types.h"

/// Takes the next bytes of the field. The set changes only when the field is complete and its header sound.
void wsf_lps(buf* buffer);
