// The modeless dialog from which the operator starts, watches and aborts a file transfer.
#pragma once

#include "emulator/engine/types.h"

/// Does nothing while the session has one open.
void open_transfer_dialog(lu* session);

/// Gives the dialog's status field the transfer's latest text, if it waits and the field may take one now.
void show_waiting_transfer_status(lu* session);
