// The one connection that Vorp holds at a time. It belongs to the worker while there is one, and otherwise to the
// window thread, which reads only the two atomic fields meanwhile.
#pragma once

#include "ftp/protocol/win32/cancellation.h"
#include "ftp/settings/win32/transfer_type.h"

#include <winsock.h>

#include <atomic>
#include <optional>
#include <string>

namespace vorp {

struct ConnectionState {
    SOCKET controlSocket = INVALID_SOCKET;
    SOCKET dataSocket = INVALID_SOCKET;
    SOCKET listenSocket = INVALID_SOCKET;

    std::atomic<bool> connected = false;  ///< Logged in.
    std::atomic<int> commandsInProgress = 0;
    bool connecting = false;  ///< The connect worker runs, or ran until it was stopped.
    bool hostDetected = false;

    /// What came on the control connection and is not read yet: the start of the replies that follow.
    std::string received;

    std::wstring replyText;  ///< The last line read.
    int lastReplyCode = 0;

    /// An exchange was given up since the login, so replies may yet arrive that answer no current command.
    bool repliesOverdue = false;

    /// The server has ended the control connection, which is closed at this end too; the window is yet to show it.
    bool controlLost = false;

    /// The last command has not had its final reply, and the server has until then to give it.
    Deadline replyDue;

    /// The type that the server is known to be set to.
    std::optional<TransferType> lastTypeSent = TransferType::Ascii;
};

inline ConnectionState connection;

/// Counts as a command in progress for a scope.
class CommandInProgress {
public:
    CommandInProgress() { ++connection.commandsInProgress; }
    ~CommandInProgress() { --connection.commandsInProgress; }
    CommandInProgress(const CommandInProgress&) = delete;
    CommandInProgress& operator=(const CommandInProgress&) = delete;
};

}  // namespace vorp
