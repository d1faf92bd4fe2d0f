// The IND$FILE command, which reaches the host as if the operator had typed it and pressed Enter.
#pragma once

#include "emulator/engine/transfer/choices.h"
#include "emulator/engine/types.h"

/// How the host is to lay out a new data set. A 0 leaves that number to the host.
struct DataSetNumbers {
    int blksize = 0;
    int lrecl = 0;
    int space = 0;
    int increment = 0;
};

/// Sends the command as the content of the field under the cursor. Like Enter, it locks the keyboard.
void ft_send_command(lu* session, const TransferChoices& choices, const DataSetNumbers& numbers);
