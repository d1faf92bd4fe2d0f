// How a transfer ends, and what the operator is told of it.
//
// The host ends a transfer with its closing message. Only a message that reports the transfer complete, after the
// host has closed the data and all of it has been stored, puts a GET's file in place; any other ending keeps the
// older file as it was. The Transfer dialog's status field tells the outcome, and tells it again when the dialog is
// opened anew, until the next transfer begins. A transfer that the terminal has to end itself, because the host left
// it open, is also reported on the error stream, since its session may be ending with its dialog.
#pragma once

#include "emulator/engine/types.h"

#include <chrono>
#include <string>
#include <string_view>

/// How long the host may be silent, once the operator has asked for an abort, before the transfer ends on our side.
/// The host's program answers each reply at once; the rest leaves room for a host under load.
constexpr std::chrono::seconds reply_time{10};

/// Shows a text in the Transfer dialog's status field, and keeps it for when the dialog is opened again.
void set_transfer_status(lu* session, std::string_view text);

/// The host's closing message, without its end mark, which completes the transfer or fails it.
void conclude_transfer(lu* session, std::string_view message);

/// Ends a transfer that the host has left open, as failed. `why` is for the operator, such as "the session ended".
/// Gives what the operator is told, which is empty when no transfer ran.
std::string ft_end_transfer(lu* session, std::string_view why);

/// The host has written the screen and given the keyboard back, which its program never does in the middle of a
/// transfer: it has gone, and the transfer with it.
void ft_screen_written(lu* session);

/// After an Abort, ends the transfer when the host has been silent for the reply time.
void ft_check_reply_time(lu* session, std::chrono::steady_clock::time_point now);

/// Starts the reply time anew, after a request of the host, or after the operator's Abort.
void restart_reply_time(lu* session);
