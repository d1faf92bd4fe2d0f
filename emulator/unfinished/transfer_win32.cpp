/*
 * Accepts the request for a transfer dialog and opens none.
 */
#include "emulator/shell/dialogs/transfer_dialog.h"

void open_transfer_dialog(lu*) {}
