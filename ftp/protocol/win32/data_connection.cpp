#include "ftp/protocol/win32/data_connection.h"

#include "ftp/protocol/win32/connection.h"
#include "ftp/protocol/win32/control.h"
#include "ftp/protocol/win32/file_data.h"
#include "ftp/protocol/win32/sockets.h"
#include "ftp/resources/string_ids.h"
#include "ftp/settings/win32/settings.h"
#include "ftp/ui/win32/controls.h"
#include "ftp/ui/win32/log.h"
#include "ftp/win32/code_page.h"
#include "ftp/win32/program.h"

#include <algorithm>

namespace vorp {
namespace {

constexpr int listen_backlog = 1;

struct Transfer {
    std::wstring command;
    TransferType type;
    Content content;
    const wchar_t* acceptName;       // How the log names a failed accept.
    std::function<bool()> moveData;  // Tells whether the data ended in order.
};

bool MayStartTransfer()
{
    if (connection.controlSocket == INVALID_SOCKET)
        LogMessage(IDS_NO_CONTROL_SOCKET);
    else if (connection.commandsInProgress != 0)
        LogMessage(IDS_COMMAND_IN_PROGRESS);
    else
        return !IsCancelled();
    return false;
}

bool SelectType(TransferType type)
{
    if (connection.lastTypeSent == type)
        return true;

    const Reply reply =
        FtpCommand(type == TransferType::Local8 ? L"TYPE L 8" : L"TYPE " + std::wstring{static_cast<wchar_t>(type)});
    if (reply == Reply::Complete)
        connection.lastTypeSent = type;
    else if (IsCancelled())
        connection.lastTypeSent.reset();  // The server may have taken the command all the same.
    return reply == Reply::Complete;
}

void LogEndpoint(unsigned message, SOCKET socket, const sockaddr_in& address)
{
    LogMessage(message, {socket, DottedAddress(address.sin_addr), ntohs(address.sin_port)});
}

std::optional<sockaddr_in> ListenOnAnyPort(SOCKET listener)
{
    const sockaddr_in any{AF_INET, 0, {}, {}};
    if (bind(listener, reinterpret_cast<const sockaddr*>(&any), sizeof any) == SOCKET_ERROR) {
        LogSocketError(L"bind");
        return std::nullopt;
    }
    const std::optional<sockaddr_in> bound = LocalAddress(listener);
    if (bound && listen(listener, listen_backlog) == SOCKET_ERROR) {
        LogSocketError(L"listen");
        return std::nullopt;
    }
    return bound;
}

std::wstring PortCommand(const sockaddr_in& address)
{
    std::wstring host = DottedAddress(address.sin_addr);
    std::ranges::replace(host, L'.', L',');
    const u_short port = ntohs(address.sin_port);
    return FormatText(L"PORT %s,%d,%d", {host, HIBYTE(port), LOBYTE(port)});
}

bool OpenDataListener()
{
    static sockaddr_in announced{};

    connection.listenSocket = CreateSocket(IPPROTO_TCP);
    if (connection.listenSocket == INVALID_SOCKET) {
        LogSocketError(L"socket create");
        return false;
    }
    LogEndpoint(IDS_GOING_TO_LISTEN, connection.listenSocket, announced);
    const std::optional<sockaddr_in> bound = ListenOnAnyPort(connection.listenSocket);
    if (!bound)
        return false;

    // Of this machine's addresses, the server is sure to reach the one that the control connection uses.
    announced = LocalAddress(connection.controlSocket).value_or(*bound);
    announced.sin_port = bound->sin_port;
    if (FtpCommand(PortCommand(announced)) == Reply::Complete)
        LogEndpoint(IDS_LISTENING, connection.listenSocket, announced);
    else
        LogMessage(IDS_PORT_REFUSED, {connection.listenSocket});
    return true;
}

// The data comes from the other end of the control connection, which through a gateway is the gateway: it passes on
// the destination's data as it passes on the commands.
bool IsServer(const sockaddr_in& peer)
{
    const std::optional<sockaddr_in> server = PeerAddress(connection.controlSocket);
    return server && server->sin_addr.s_addr == peer.sin_addr.s_addr;
}

// Whether the first reply that has come says that the transfer failed. Any other reply may come before the data
// connection, or beside it: a gateway passes on the server's replies at once, and may connect to us only after it has
// passed on the one that ends the transfer.
bool HasRefused()
{
    const std::size_t length = LineLength(connection.received);
    const Reply reply = length == 0 ? Reply::None : ReplyClass(LineCode(ToWide(connection.received.substr(0, length))));
    return reply == Reply::TransientFailure || reply == Reply::PermanentFailure;
}

// Takes what has come on the control connection. Once the server has closed it, or said that the transfer failed,
// nothing more will come on the data connection.
bool HasGivenUp(bool& closed)
{
    closed = !TakeControlInput();
    return closed || HasRefused();
}

// Anyone can connect to the listener, to take the file or to supply another. A server that refuses instead of
// connecting has given up on the transfer, and waiting on would only keep the user waiting.
bool AcceptServer(const Transfer& transfer, bool& answered)
{
    // A server connects before it refuses on the control connection, so a connection that waits comes first. The
    // refusal may have come with the preliminary reply, which the watch hears as it begins.
    bool closed = false;
    const WatchedSocket control{connection.controlSocket, [&] {
                                    answered = HasGivenUp(closed) && !HasInput(connection.listenSocket);
                                    return answered;
                                }};
    const Deadline deadline = ReplyDeadline();
    sockaddr_in peer{};
    while (!answered &&
           (connection.dataSocket = AcceptConnection(connection.listenSocket, peer, deadline)) != INVALID_SOCKET) {
        if (IsServer(peer)) {
            LogEndpoint(IDS_ACCEPTED, connection.dataSocket, peer);
            return EnableOption(connection.dataSocket, SO_REUSEADDR);
        }
        LogMessage(IDS_STRANGER_REFUSED, {DottedAddress(peer.sin_addr)});
        CloseSocket(connection.dataSocket, Closing::Abortive);
    }
    if (!answered)
        LogSocketError(transfer.acceptName);
    return false;
}

enum class Opening { Opened, Failed, Answered };

Opening OpenDataConnection(const Transfer& transfer)
{
    // A listing can be read in any type, but a file would be damaged by the wrong one.
    const bool typed = SelectType(transfer.type);
    if (connection.controlSocket == INVALID_SOCKET)
        return Opening::Failed;  // The server has closed the connection, which the log tells.
    if (!typed && transfer.content == Content::File) {
        LogMessage(IDS_TYPE_REFUSED);
        return Opening::Failed;
    }

    const bool started = OpenDataListener() && FtpCommand(transfer.command) == Reply::Preliminary;
    bool answered = false;
    const bool accepted = started && AcceptServer(transfer, answered);
    CloseSocket(connection.listenSocket);
    if (started && !accepted) {
        CloseSocket(connection.dataSocket, Closing::Abortive);
        connection.repliesOverdue |= !answered;
    }
    if (accepted)
        return Opening::Opened;
    return answered ? Opening::Answered : Opening::Failed;
}

// Moves the data while the control connection is watched, and tells whether they ended in order.
bool MoveData(const Transfer& transfer, bool& control_closed)
{
    const WatchedSocket control{connection.controlSocket, [&control_closed] { return HasGivenUp(control_closed); }};
    return transfer.moveData();
}

void Announce(const Transfer& transfer, bool success)
{
    if (transfer.content == Content::File)
        RingBell(success ? MB_ICONINFORMATION : MB_ICONEXCLAMATION);
}

// A file has only come or gone whole once the server has said so. A stopped worker leaves the transfer to the window.
Reply RunTransfer(const Transfer& transfer)
{
    if (const Opening opening = OpenDataConnection(transfer); opening != Opening::Opened) {
        Announce(transfer, false);
        if (opening == Opening::Failed)
            return Reply::None;
        const Reply reply = GetReply();
        return reply == Reply::Complete || reply == Reply::Preliminary || WorkerStopped() ? Reply::None : reply;
    }

    bool control_closed = false;
    const bool data_ended = MoveData(transfer, control_closed);
    if (WorkerStopped())
        return Reply::None;
    if (transfer.content == Content::Listing)
        FinishTransfer(data_ended);
    CloseSocket(connection.dataSocket, data_ended ? Closing::Graceful : Closing::Abortive);

    const Reply reply = GetReply();
    if (WorkerStopped())
        return Reply::None;
    if (control_closed && connection.controlSocket != INVALID_SOCKET)
        LoseControlConnection();
    const bool succeeded =
        transfer.content == Content::Listing ? data_ended : FinishTransfer(data_ended && reply == Reply::Complete);
    Announce(transfer, succeeded);
    if (reply != Reply::Complete)
        return reply;
    return succeeded ? reply : Reply::None;
}

Reply Retrieve(const std::wstring& command, const std::wstring& local_name, const std::wstring& fallback_name,
               TransferType type, Content content, std::optional<std::int64_t> listed_size)
{
    if (!MayStartTransfer())
        return Reply::None;
    return RunTransfer({command, type, content, L"accept RetrieveFile",
                        [&] { return RecvFileData(local_name, fallback_name, content, listed_size); }});
}

}  // namespace

Reply RetrieveFile(const std::wstring& command, const std::wstring& local_name, const std::wstring& fallback_name,
                   TransferType type, std::optional<std::int64_t> listed_size)
{
    return Retrieve(command, local_name, fallback_name, type, Content::File, listed_size);
}

Reply DoDirList(const std::wstring& command)
{
    return Retrieve(command, program.listingFile, program.listingFile, TransferType::Ascii, Content::Listing,
                    std::nullopt);
}

Reply SendFile(const std::wstring& command, const std::wstring& local_name, TransferType type)
{
    if (!MayStartTransfer())
        return Reply::None;

    // STOR empties the remote file, so it must not be sent for a local one that cannot be read.
    if (!OpenSendFile(local_name)) {
        RingBell(MB_ICONEXCLAMATION);
        return Reply::None;
    }
    const Reply reply = RunTransfer({command, type, Content::File, L"accept", SendFileData});
    if (!WorkerStopped())
        CloseTransferFiles();
    return reply;
}

}  // namespace vorp
