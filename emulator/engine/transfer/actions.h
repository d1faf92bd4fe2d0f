// What the buttons of the Transfer dialog do.
#pragma once

#include "emulator/engine/transfer/choices.h"
#include "emulator/engine/types.h"

#include <optional>

/// Checks the choices and sends the host its command. When one is wrong nothing is sent, and the result is the text
/// for the operator.
std::optional<std::string> ft_start_transfer(lu* session, const TransferChoices& choices);

/// Has the host's next request answered with an error.
void ft_dialog_abort(lu* session);

/// Takes back an abort of which the host has not heard yet. A transfer goes on without its dialog.
void ft_dialog_cancel(lu* session);
