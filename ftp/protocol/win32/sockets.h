// Socket calls that wait as blocking ones do, but can be cancelled and time out (see cancellation.h). Underneath, every
// socket is non-blocking. A cancelled call fails with WSAEINTR.
#pragma once

#include "common/file_block.h"
#include "ftp/protocol/win32/cancellation.h"

#include <winsock.h>

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vorp {

using DataBlock = std::array<char, file_block_size>;

/// The socket layer makes an event for each thread at the thread's first socket call that may wait, and holds it for
/// the thread's life. The window thread makes such calls only once the user ends a transfer, and calls this at its
/// start instead, so that the first transfer that is ended leaves nothing behind.
void PrepareToWaitOnSockets();

/// INVALID_SOCKET on failure.
SOCKET CreateSocket(int protocol);

bool ConnectSocket(SOCKET socket, const sockaddr_in& address);

/// INVALID_SOCKET on failure.
SOCKET AcceptConnection(SOCKET listener, sockaddr_in& peer, Deadline deadline);

/// As recv.
int Receive(SOCKET socket, std::span<char> buffer, int flags, Deadline deadline);

bool HasInput(SOCKET socket);

/// Whether input comes by then. Unlike a deadline, that time passes without cancelling the operation.
bool AwaitInput(SOCKET socket, std::chrono::steady_clock::time_point end);

/// Logs a failure.
bool SendAll(SOCKET socket, std::string_view data);

/// While one lives, every wait of its thread on another socket watches this one too: `arrived` is called as it begins,
/// and when input or an end comes on the socket; it takes what it can, and tells whether the waits must end. From then
/// on a call still takes what is ready, but one that would wait fails with WSAECONNABORTED. A transfer uses it to hear
/// the server on the control connection while it waits for the data.
class WatchedSocket {
public:
    WatchedSocket(SOCKET socket, std::function<bool()> arrived);
    ~WatchedSocket();
    WatchedSocket(const WatchedSocket&) = delete;
    WatchedSocket& operator=(const WatchedSocket&) = delete;
};

/// Sets the most that the system holds of what is sent on the socket, and not yet taken by its peer.
void LimitSendBuffer(SOCKET socket, int bytes);

/// Turns a socket-level option on. Logs a failure.
bool EnableOption(SOCKET socket, int option);

/// Logs a failure.
std::optional<sockaddr_in> LocalAddress(SOCKET socket);

std::optional<sockaddr_in> PeerAddress(SOCKET socket);

std::wstring DottedAddress(in_addr address);

/// Logs the error of the socket call that has just failed, unless it was cancelled.
void LogSocketError(std::wstring_view operation);

enum class Closing {
    Graceful,
    Abortive,  ///< Resets the connection, so that the server cannot take half a file for the whole.
};

/// Closes the socket, if it is open, and makes it INVALID_SOCKET. No close waits: what a graceful one leaves unsent,
/// the system sends on its own. A close that lingered would hold Wine's own server, and so the windows of every
/// program, until the peer had taken the data.
void CloseSocket(SOCKET& socket, Closing closing = Closing::Graceful);

enum class SendEnd {
    Closed,       ///< The peer has taken all, and closed its end.
    Answered,     ///< `answered` said yes first.
    Overdue,      ///< The peer had not closed by the end of the wait.
    Interrupted,  ///< A watched socket ended the wait, or the operation was cancelled.
};

/// Ends a connection on which all has been sent: tells the peer that nothing more comes, and waits until the peer has
/// taken the rest and closed its end, or until `answered` says yes, for as long as `end` allows. What the peer sends
/// meanwhile is dropped. The wait is the one that every socket call makes, and so it watches what they watch and stops
/// at a cancellation. The socket stays open.
SendEnd AwaitPeerClose(SOCKET socket, std::chrono::steady_clock::time_point end, const std::function<bool()>& answered);

}  // namespace vorp
