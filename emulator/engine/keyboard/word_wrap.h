// Moves the word at the right margin to the next line, in document mode.
#pragma once

#include "emulator/engine/types.h"

/// False, with nothing changed, when the next line has no room for the last word of the cursor's line.
bool word_wrap(lu* session);
