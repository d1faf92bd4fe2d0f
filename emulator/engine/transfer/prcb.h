// Where a session's screen prints go.
#pragma once

#include "emulator/engine/types.h"

struct prcb {
    FixedText<100> command;
    FixedText<100> file;
    bool to_command = false;
    bool to_file = true;
};
